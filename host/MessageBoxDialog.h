#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <deque>
#include <string>

namespace engine {
class GLView;
class Label;
class LayerColor;
class Node;
class SdlRenderer;
} // namespace engine

// The engine's message box as a phone shows it: a dialog over the running scene with its title, its
// message and an OK button, in the design space of the view. The scene behind goes on; boxes that come while
// one shows wait their turn. Main thread only.
class MessageBoxDialog {
  public:
    MessageBoxDialog();
    ~MessageBoxDialog();
    MessageBoxDialog(const MessageBoxDialog&) = delete;
    MessageBoxDialog& operator=(const MessageBoxDialog&) = delete;

    // Laid out in the running director's view (its visible design area).
    void add(const std::string& message, const std::string& title);
    bool isShowing() const { return !_boxes.empty(); }
    size_t waiting() const { return _boxes.empty() ? 0 : _boxes.size() - 1; }
    // The box in front; empty texts when none shows.
    const std::string& message() const;
    const std::string& title() const;
    // The message as the box in front shows it, shortened to its room.
    std::string shownMessage() const;
    void dismiss();
    void clear();

    // Design-space rectangles of the box in front.
    engine::Rect panelRect() const;
    engine::Rect okRect() const;

    // A press that begins on OK and ends on it dismisses the box; anywhere else a touch does nothing.
    void touchBegan(engine::Vec2 point);
    void touchMoved(engine::Vec2 point);
    void touchEnded(engine::Vec2 point);

    // Draws the box in front over what the renderer holds (after its frame, before it is shown or read).
    void draw(engine::SdlRenderer& renderer, const engine::GLView& view);

  private:
    struct Box {
        std::string message, title;
    };
    void layOut();

    std::deque<Box> _boxes;
    engine::RefPtr<engine::LayerColor> _shade, _panel, _okPressed;
    engine::RefPtr<engine::Label> _title, _message, _ok;
    bool _pressOnOk = false;
    bool _okHeld = false;
};
