/*
 * Builds layers that by default take the size of the window, and gives them empty input handlers
 * for screens to override. The create functions construct the object first and initialise it
 * afterwards, so the constructor settles only the anchor rules, while size and colours arrive in
 * the second step.
 */
#include "scene/Layer.h"

#include "director/Director.h"

namespace engine {

RefPtr<Layer> Layer::create() {
    auto layer = makeRef<Layer>();
    layer->init();
    return layer;
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Layer::onTouchBegan(Touch*, Event*) {
    return false;
}
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

RefPtr<LayerColor> LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
    auto layer = makeRef<LayerColor>();
    layer->initWithColor(color, width, height);
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The fill has no field of its own: RGB becomes the node's colour and alpha its opacity. (255,
    // 0, 0, 128) is kept as colour (255, 0, 0) with opacity 128, so later setColor() and
    // setOpacity() calls change it.
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

RefPtr<LayerGradient> LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Vec2(0, -1));
}

RefPtr<LayerGradient> LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
    auto layer = makeRef<LayerGradient>();
    layer->init();
    layer->_start = start;
    layer->_end = end;
    layer->_vector = vector;
    return layer;
}

} // namespace engine
