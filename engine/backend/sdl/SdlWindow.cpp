/*
 * Opens a window and its renderer in stages, each failure giving null and a reason in the error
 * string. The video subsystem is started first and the destructor shuts it down, so from the
 * moment the object exists an early return cleans up by itself. Before that, the driver check has
 * to undo the start by hand.
 */
#include "backend/sdl/SdlWindow.h"

#include <cstring>

namespace engine {
namespace {
// SDL's drivers that show nothing on a screen. SDL falls back to them where no display answers; a window run
// takes one only when SDL_VIDEODRIVER names it.
bool showsNoWindow(const char* driver) {
    for (const char* offScreen : {"offscreen", "dummy", "evdev"})
        if (driver && std::strcmp(driver, offScreen) == 0) return true;
    return false;
}

bool driverNamed() {
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return named && *named;
}
} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height,
                                           std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); showsNoWindow(driver) && !driverNamed()) {
        // The driver is not null here, since a null one matches none of the names.
        error = std::string("no display: SDL found only its ") + driver + " video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_SHOWN);
    if (!window->_window) {
        // Copied before the return, whose cleanup calls SDL again and could change the message.
        error = SDL_GetError();
        return nullptr;
    }
    window->_renderer =
        SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!window->_renderer)
        window->_renderer = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!window->_renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    return window;
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first, and the subsystem both depend on goes
    // last.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlWindow::rendererName() const {
    SDL_RendererInfo info;
    if (!_renderer || SDL_GetRendererInfo(_renderer, &info) != 0) return "none";
    return info.name;
}

} // namespace engine
