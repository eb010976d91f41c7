#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace engine {

// The desktop window with its renderer: accelerated where the machine has one, else SDL's software renderer.
class SdlWindow {
  public:
    // Null, with the reason in `error`, when there is no display (a driver that shows nothing is taken only
    // when SDL_VIDEODRIVER names it) or no renderer.
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return _window; }
    SDL_Renderer* renderer() const { return _renderer; }
    // The renderer's name ("opengl", "software", ...).
    std::string rendererName() const;
    void present() { SDL_RenderPresent(_renderer); }

  private:
    SdlWindow() = default;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

} // namespace engine
