#pragma once

#include "base/Geometry.h"
#include "director/Touch.h"

#include <SDL2/SDL.h>

#include <string>

namespace engine {
class EventDispatcher;
class GLView;
} // namespace engine
class MessageBoxDialog;

// The one road of the host's touches and keys, from the script and from the window: to the app, or to the
// message box while one shows. A box that comes while the app holds a touch cancels that touch, as a
// dialog window does on a phone. The back key closes the box in front and goes on to the screen, so that a
// screen whose page failed (a box over a turning loader) still goes back with one press.
class HostInput {
  public:
    HostInput(engine::EventDispatcher& app, MessageBoxDialog& dialog) : _app(app), _dialog(dialog) {}

    // The engine's message-box presenter.
    void showBox(const std::string& message, const std::string& title);

    void touchBegan(engine::Vec2 point);
    void touchMoved(engine::Vec2 point);
    void touchEnded(engine::Vec2 point);
    void keyPressed(engine::KeyCode code);
    void keyReleased(engine::KeyCode code);

    // While the dialog holds the input, takes the window's mouse and back-key events (true); the window's
    // own input handles the rest.
    bool takeWindowEvent(const SDL_Event& event, const engine::GLView& view);

  private:
    bool holdsPointer() const;

    engine::EventDispatcher& _app;
    MessageBoxDialog& _dialog;
    bool _dialogTouch = false; // the touch under way began on the dialog
};
