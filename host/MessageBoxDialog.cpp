/*
 * Keeps a queue of message boxes and shows the front one as a shade over the scene, a panel and an
 * OK button. The nodes are built when a box reaches the front, and drawing and hit tests then use
 * them until the next box replaces them. They are not added to the running scene: draw paints them
 * itself, after the scene's own frame. The nodes remain after the queue empties, so the queue has
 * to be asked before they are read.
 */
#include "MessageBoxDialog.h"

#include "backend/sdl/SdlRenderer.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "scene/Label.h"
#include "scene/Layer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
const char* const TITLE_FONT = "fonts/ARLRDBD.ttf";
const char* const TEXT_FONT = "fonts/Arial.ttf";
constexpr float TITLE_SIZE = 30, MESSAGE_SIZE = 24, OK_SIZE = 26;
constexpr float WIDEST = 640, MARGIN = 40, PADDING = 28, GAP = 14;
constexpr float OK_WIDTH = 150, OK_HEIGHT = 60, OK_INSET = 10;

const Color4B SHADE{0, 0, 0, 120};
const Color4B PANEL{250, 250, 250, 255};
const Color4B TITLE_INK{33, 33, 33, 255};
const Color4B MESSAGE_INK{80, 80, 80, 255};
const Color4B OK_INK{0, 121, 107, 255};
const Color4B OK_PRESSED{0, 0, 0, 30};

RefPtr<Label> textLabel(const std::string& text, const char* font, float size, float width, Color4B ink) {
    auto label = Label::createWithTTF(text, font, size, Size(width, 0));
    label->setTextColor(ink);
    // Anchored at the top left corner, so the text hangs down from the position layOut gives it.
    label->setAnchorPoint({0, 1});
    return label;
}

// Keeps the label to that many lines, the last one ending in an ellipsis, so that the OK button stays on
// the screen whatever the message.
void keepLines(Label& label, size_t most) {
    if (label.getLines().size() <= most) return;
    std::string kept;
    // The wrapped lines are copied out before setString lays the label out anew, and joined with
    // newlines so that their breaks stay where they were.
    for (size_t i = 0; i < most; ++i)
        kept += (i ? "\n" : "") + label.getLines()[i].text;
    const std::string ellipsis = "\xE2\x80\xA6";
    label.setString(kept + ellipsis);
    // UTF-8 continuation bytes have 10 as their top two bits. For "é", bytes C3 A9, the loop below
    // drops A9 by this test and then C3, so no half letter is left behind.
    auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    // The added ellipsis can itself push the last line into wrapping once more, hence a fresh
    // layout after each letter removed.
    while (label.getLines().size() > most && !kept.empty()) {
        // One whole letter off the end: its continuation bytes, then its lead byte.
        while (!kept.empty() && isContinuation(kept.back()))
            kept.pop_back();
        if (!kept.empty()) kept.pop_back();
        label.setString(kept + ellipsis);
    }
}

// Design space (origin bottom left, y up) to the renderer's pixels, as the frame under the box was drawn.
AffineTransform designToWindow(const GLView& view) {
    Rect port = view.getViewPortRect();
    // The negative y scale flips the axis. With a design height of 768, a scale of 0.5 and a
    // viewport starting at row 10, design y 0 lands on row 394 and y 768 on row 10.
    return {view.getScaleX(),
            0,
            0,
            -view.getScaleY(),
            port.getMinX(),
            port.getMinY() + view.getDesignResolutionSize().height * view.getScaleY()};
}
} // namespace

MessageBoxDialog::MessageBoxDialog() = default;
MessageBoxDialog::~MessageBoxDialog() = default;

void MessageBoxDialog::add(const std::string& message, const std::string& title) {
    _boxes.push_back({message, title});
    // Later boxes wait without nodes until dismiss brings them to the front.
    if (_boxes.size() == 1) layOut();
}

// The reference points into the queue, so it must not be kept past dismiss or clear.
const std::string& MessageBoxDialog::message() const {
    static const std::string none;
    return _boxes.empty() ? none : _boxes.front().message;
}

const std::string& MessageBoxDialog::title() const {
    static const std::string none;
    return _boxes.empty() ? none : _boxes.front().title;
}

std::string MessageBoxDialog::shownMessage() const {
    // Unlike message(), this is the label's text after layOut has cut it to fit, perhaps ending in
    // an ellipsis.
    return _boxes.empty() ? std::string() : _message->getString();
}

void MessageBoxDialog::dismiss() {
    if (_boxes.empty()) return;
    _boxes.pop_front();
    // The back key can close a box in mid-press; without this, that press could go on to close the
    // next one.
    _pressOnOk = _okHeld = false;
    if (!_boxes.empty()) layOut();
}

void MessageBoxDialog::clear() {
    _boxes.clear();
    _pressOnOk = _okHeld = false;
}

void MessageBoxDialog::layOut() {
    GLView* view = Director::getInstance()->getOpenGLView();
    Size visible = view ? view->getVisibleSize() : Size(1024, 768);
    Vec2 origin = view ? view->getVisibleOrigin() : Vec2();
    const Box& box = _boxes.front();

    // A visible width of 1024 gives the full 640, and one of 600 gives 520.
    float width = std::min(WIDEST, visible.width - 2 * MARGIN);
    float textWidth = width - 2 * PADDING;
    _title = textLabel(box.title, TITLE_FONT, TITLE_SIZE, textWidth, TITLE_INK);
    _message = textLabel(box.message, TEXT_FONT, MESSAGE_SIZE, textWidth, MESSAGE_INK);
    // The title may take a third of the room the screen leaves, the message what remains.
    float room = visible.height - 2 * MARGIN - 2 * PADDING - 2 * GAP - OK_HEIGHT;
    if (float line = _title->getLineHeight(); line > 0)
        keepLines(*_title, std::max<size_t>(1, static_cast<size_t>(room / 3 / line)));
    // Taken after the cut, so a short title leaves its unused share to the message.
    room -= _title->getContentSize().height;
    if (float line = _message->getLineHeight(); line > 0)
        keepLines(*_message, std::max<size_t>(1, static_cast<size_t>(room / line)));

    // Only OK_INSET lies under the button, while the room above set aside a full PADDING there;
    // the panel therefore fits with a little to spare.
    float height = PADDING + _title->getContentSize().height + GAP + _message->getContentSize().height + GAP +
                   OK_HEIGHT + OK_INSET;
    Vec2 centre(origin.x + visible.width / 2, origin.y + visible.height / 2);
    Rect panel(std::round(centre.x - width / 2), std::round(centre.y - height / 2), width,
               std::round(height));

    _shade = LayerColor::create(SHADE, visible.width, visible.height);
    _shade->setPosition(origin);
    _panel = LayerColor::create(PANEL, panel.size.width, panel.size.height);
    _panel->setPosition(panel.origin);
    _title->setPosition(panel.getMinX() + PADDING, panel.getMaxY() - PADDING);
    _message->setPosition(panel.getMinX() + PADDING,
                          panel.getMaxY() - PADDING - _title->getContentSize().height - GAP);

    Rect ok(panel.getMaxX() - OK_INSET - OK_WIDTH, panel.getMinY() + OK_INSET, OK_WIDTH, OK_HEIGHT);
    // Needed even while it is not drawn, because okRect takes the button's touch area from this
    // layer.
    _okPressed = LayerColor::create(OK_PRESSED, ok.size.width, ok.size.height);
    _okPressed->setPosition(ok.origin);
    _ok = Label::createWithTTF("OK", TEXT_FONT, OK_SIZE);
    _ok->setTextColor(OK_INK);
    _ok->setPosition(ok.getMidX(), ok.getMidY());
}

Rect MessageBoxDialog::panelRect() const {
    return isShowing() ? _panel->getBoundingBox() : Rect::ZERO;
}

Rect MessageBoxDialog::okRect() const {
    return isShowing() ? _okPressed->getBoundingBox() : Rect::ZERO;
}

void MessageBoxDialog::touchBegan(Vec2 point) {
    // _pressOnOk remembers where the press began; _okHeld says whether it is over the button now,
    // and draw shows the pressed tint by it.
    _pressOnOk = _okHeld = okRect().containsPoint(point);
}

void MessageBoxDialog::touchMoved(Vec2 point) {
    // Sliding off the button drops the tint and sliding back restores it, but a press begun
    // elsewhere cannot take hold of the button.
    _okHeld = _pressOnOk && okRect().containsPoint(point);
}

void MessageBoxDialog::touchEnded(Vec2 point) {
    // Worked out before the flags are cleared and before dismiss moves the button.
    bool onOk = _pressOnOk && okRect().containsPoint(point);
    _pressOnOk = _okHeld = false;
    if (onOk) dismiss();
}

void MessageBoxDialog::draw(SdlRenderer& renderer, const GLView& view) {
    if (!isShowing()) return;
    const AffineTransform toWindow = designToWindow(view);
    NodePainter& painter = renderer.painter();
    // Listed from back to front, so the pressed tint lies over the panel but under the text.
    Node* const layers[] = {_shade.get(), _panel.get(),   _okHeld ? _okPressed.get() : nullptr,
                            _title.get(), _message.get(), _ok.get()};
    for (Node* node : layers)
        if (node) painter.paint(node, toWindow.concat(node->getNodeToParentTransform()));
    painter.flush();
}
