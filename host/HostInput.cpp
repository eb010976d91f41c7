/*
 * Sends touches and keys either to the app or to the message box. A touch is given to one side
 * when it begins, and _dialogTouch remembers a touch that went to the dialog until it ends, even
 * if the back key closes the box in between. Window events reach the same methods through
 * takeWindowEvent, which first turns window positions into design points.
 */
#include "HostInput.h"

#include "MessageBoxDialog.h"

#include "director/EventDispatcher.h"
#include "director/GLView.h"

using engine::KeyCode;
using engine::Vec2;

void HostInput::showBox(const std::string& message, const std::string& title) {
    // Asked before add, which puts a box on show; a box queued behind another cancels nothing.
    bool first = !_dialog.isShowing();
    _dialog.add(message, title);
    if (first && _app.isTouchClaimed()) _app.dispatchTouchCancelled();
}

void HostInput::touchBegan(Vec2 point) {
    _dialogTouch = _dialog.isShowing();
    if (_dialogTouch)
        _dialog.touchBegan(point);
    else
        _app.dispatchTouchBegan(point);
}

// A touch that the app held when the box came was cancelled then: the rest of it reaches nobody.
void HostInput::touchMoved(Vec2 point) {
    if (_dialogTouch)
        _dialog.touchMoved(point);
    else if (!_dialog.isShowing())
        _app.dispatchTouchMoved(point);
}

void HostInput::touchEnded(Vec2 point) {
    if (_dialogTouch) {
        _dialogTouch = false;
        _dialog.touchEnded(point);
    } else if (!_dialog.isShowing()) {
        _app.dispatchTouchEnded(point);
    }
}

void HostInput::keyPressed(KeyCode code) {
    if (_dialog.isShowing()) {
        if (code != KeyCode::KEY_BACK) return;
        _dialog.dismiss();
    }
    _app.dispatchKeyPressed(code);
}

void HostInput::keyReleased(KeyCode code) {
    // Back releases pass even with a box up, because keyPressed handed their press to the app as
    // well.
    if (_dialog.isShowing() && code != KeyCode::KEY_BACK) return;
    _app.dispatchKeyReleased(code);
}

bool HostInput::holdsPointer() const {
    // With a box closed by the back key while the button is down, this stays true until the
    // release, so the rest of that press is still taken here.
    return _dialog.isShowing() || _dialogTouch;
}

bool HostInput::takeWindowEvent(const SDL_Event& event, const engine::GLView& view) {
    auto at = [&view](int x, int y) {
        return view.clampToVisible(view.windowToDesign(static_cast<float>(x), static_cast<float>(y)));
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (!holdsPointer() || event.button.button != SDL_BUTTON_LEFT) return false;
        touchBegan(at(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if (!holdsPointer()) return false;
        if (_dialogTouch) touchMoved(at(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (!holdsPointer() || event.button.button != SDL_BUTTON_LEFT) return false;
        touchEnded(at(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEWHEEL:
        return _dialog.isShowing(); // the page under the box stays put
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        SDL_Keycode key = event.key.keysym.sym;
        bool back = key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
        if (!_dialog.isShowing() || !back) return false;
        // Key repeats are swallowed without a press, so holding the key down does not run through
        // a queue of boxes.
        if (event.type == SDL_KEYUP)
            keyReleased(KeyCode::KEY_BACK);
        else if (!event.key.repeat)
            keyPressed(KeyCode::KEY_BACK);
        return true;
    }
    default:
        return false;
    }
}
