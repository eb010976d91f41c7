#pragma once

#include <SDL2/SDL.h>

#include <functional>

namespace engine {

class EventDispatcher;
class GLView;

// Turns window events into what a phone would report: the left mouse button is the single finger (in design
// coordinates, through the view's policy), the wheel scrolls what is under the pointer, Escape and Backspace
// are the back key, minimising and restoring are the app leaving and coming back, and closing the window ends
// the app.
class SdlInput {
  public:
    struct Handlers {
        std::function<void()> background;
        std::function<void()> foreground;
        std::function<void()> close;
    };

    SdlInput(EventDispatcher& dispatcher, Handlers handlers)
        : _dispatcher(dispatcher), _handlers(std::move(handlers)) {}

    void handle(const SDL_Event& event, const GLView& view);
    bool isFingerDown() const { return _fingerDown; }
    bool isInBackground() const { return _background; }

  private:
    EventDispatcher& _dispatcher;
    Handlers _handlers;
    bool _fingerDown = false;
    bool _background = false;
};

} // namespace engine
