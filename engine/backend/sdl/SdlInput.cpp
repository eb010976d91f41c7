/*
 * Translates SDL events into touch, scroll, key and app-state calls, keeping two flags between
 * events: whether the finger is down and whether the app is in the background. The flags pair the
 * calls up: moves and ends pass only after a begin, and restoring counts only after a minimise.
 * Events must therefore be handled in the order SDL delivers them.
 */
#include "backend/sdl/SdlInput.h"

#include "director/EventDispatcher.h"
#include "director/GLView.h"

namespace engine {
namespace {
// Clamped, so a drag that leaves the visible area reports a point on its edge.
Vec2 touchAt(const GLView& view, int x, int y) {
    return view.clampToVisible(view.windowToDesign(static_cast<float>(x), static_cast<float>(y)));
}

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}
} // namespace

void SdlInput::handle(const SDL_Event& event, const GLView& view) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT || _fingerDown) return;
        _fingerDown = true;
        _dispatcher.dispatchTouchBegan(touchAt(view, event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION:
        if (!_fingerDown) return;
        _dispatcher.dispatchTouchMoved(touchAt(view, event.motion.x, event.motion.y));
        return;
    case SDL_MOUSEBUTTONUP:
        // A release without a press is dropped, as when minimising has already cancelled the
        // touch.
        if (event.button.button != SDL_BUTTON_LEFT || !_fingerDown) return;
        _fingerDown = false;
        _dispatcher.dispatchTouchEnded(touchAt(view, event.button.x, event.button.y));
        return;
    case SDL_MOUSEWHEEL: {
        // SDL negates the amounts under a flipped direction, so a flipped preciseY of -1.5 is
        // passed on as 1.5. The pointer position is not clamped, unlike a touch.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        _dispatcher.dispatchMouseScroll(view.windowToDesign(static_cast<float>(event.wheel.mouseX),
                                                            static_cast<float>(event.wheel.mouseY)),
                                        Vec2(event.wheel.preciseX * flip, event.wheel.preciseY * flip));
        return;
    }
    case SDL_KEYDOWN:
        // A held key repeats on a desktop; a phone's back key does not.
        if (isBackKey(event.key.keysym.sym) && !event.key.repeat)
            _dispatcher.dispatchKeyPressed(KeyCode::KEY_BACK);
        return;
    case SDL_KEYUP:
        if (isBackKey(event.key.keysym.sym)) _dispatcher.dispatchKeyReleased(KeyCode::KEY_BACK);
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !_background) {
            _background = true;
            // A finger cannot stay down on an app that left the screen.
            if (_fingerDown) _dispatcher.dispatchTouchCancelled();
            // Cleared after the cancel and before the handler runs, so the handler already sees
            // the finger up.
            _fingerDown = false;
            if (_handlers.background) _handlers.background();
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && _background) {
            _background = false;
            if (_handlers.foreground) _handlers.foreground();
        } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            if (_handlers.close) _handlers.close();
        }
        return;
    case SDL_QUIT:
        // SDL normally sends this as well after the last window's close event, so the handler must
        // bear being called twice.
        if (_handlers.close) _handlers.close();
        return;
    default:
        return;
    }
}

} // namespace engine
