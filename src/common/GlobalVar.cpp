/*
 * Keeps the results, language and sizes that screens share, and helps them place nodes. To fill a
 * button, the public overload makes two copies with copyOf, then addToButtonImages hangs the
 * original and the copies in the button's three images and positions each inside its image. The
 * public helpers that take nodes do nothing when one of them is null.
 */
#include "common/GlobalVar.h"

#include "base/Random.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"

using namespace engine;

int GlobalVar::resultsGame = 0;
int GlobalVar::resultsType = 0;
int GlobalVar::resultsScore = 0;
int GlobalVar::resultsStar = 0;
int GlobalVar::language = 0;
Size GlobalVar::winSize;
Size GlobalVar::relativeSize;

// The position moves by the anchor change times the content size. A node 100 wide at x 300 whose
// anchor goes from 0 to 0.5 gets x 350, so its left edge stays at 300.
void GlobalVar::setAnchor(Node* node, const Vec2& anchor) {
    if (!node) return;
    Vec2 old = node->getAnchorPoint();
    Size size = node->getContentSize();
    Vec2 position = node->getPosition();
    node->setAnchorPoint(anchor);
    node->setPosition(position.x + size.width * (anchor.x - old.x),
                      position.y + size.height * (anchor.y - old.y));
}

// The child's own position is read as an offset from the parent's centre and then rewritten: with
// a 200 x 100 parent, (10, -5) becomes (110, 45).
void GlobalVar::addChildFromParent(const RefPtr<Node>& child, Node* parent, int z) {
    if (!child || !parent) return;
    parent->addChild(child);
    Size size = parent->getContentSize();
    child->setPosition(child->getPositionX() + size.width / 2, child->getPositionY() + size.height / 2);
    child->setLocalZOrder(z);
}

void GlobalVar::addChildFromParent(const RefPtr<Node>& child, Node* parent, float dx, float dy) {
    if (!child || !parent) return;
    parent->addChild(child);
    Size size = parent->getContentSize();
    child->setPosition(child->getPositionX() + size.width / 2 + dx,
                       child->getPositionY() + size.height / 2 + dy);
}

namespace {
// Frame, scale, position and colour are what carries over; a sprite without a frame yields an
// empty copy.
RefPtr<Sprite> copyOf(Sprite* sprite) {
    auto copy =
        sprite->getSpriteFrame() ? Sprite::createWithSpriteFrame(sprite->getSpriteFrame()) : Sprite::create();
    copy->setScale(sprite->getScaleX(), sprite->getScaleY());
    copy->setPosition(sprite->getPosition());
    copy->setColor(sprite->getColor());
    return copy;
}

RefPtr<Label> copyOf(Label* label) {
    auto copy =
        Label::createWithTTF(label->getTTFConfig(), label->getString(), label->getHorizontalAlignment());
    copy->setDimensions(label->getDimensions().width, label->getDimensions().height);
    copy->setVerticalAlignment(label->getVerticalAlignment());
    copy->setColor(label->getColor());
    copy->setTextColor(label->getTextColor());
    copy->setPosition(label->getPosition());
    return copy;
}
} // namespace

// A node has one parent, so each image needs a node of its own. Where an image is missing, its
// copy is never attached and goes when the caller's RefPtr does.
void GlobalVar::addToButtonImages(Node* original, Node* copy1, Node* copy2, MenuItemSprite* button,
                                  bool keepPosition, float dx, float dy) {
    Node* images[] = {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()};
    Node* nodes[] = {original, copy1, copy2};
    Size size = button->getContentSize();
    for (int i = 0; i < 3; ++i) {
        if (!images[i]) continue;
        // Greying and fading of the button reach what it holds.
        images[i]->setCascadeColorEnabled(true);
        images[i]->setCascadeOpacityEnabled(true);
        images[i]->addChild(nodes[i]);
        Vec2 p = nodes[i]->getPosition();
        // Converts from the space the button stands in to that of the image: for a 200 x 80 button
        // at (300, 100), a node at (320, 110) goes to (120, 50). The button's position is taken as
        // its centre, and dx and dy play no part.
        if (keepPosition)
            nodes[i]->setPosition(p.x + size.width / 2 - button->getPositionX(),
                                  p.y + size.height / 2 - button->getPositionY());
        else
            nodes[i]->setPosition(size.width / 2 + dx, size.height / 2 + dy);
    }
}

void GlobalVar::addChildNodeToButton(const RefPtr<Sprite>& sprite, MenuItemSprite* button, bool keepPosition,
                                     float dx, float dy) {
    if (!sprite || !button) return;
    auto copy1 = copyOf(sprite.get()), copy2 = copyOf(sprite.get());
    addToButtonImages(sprite.get(), copy1.get(), copy2.get(), button, keepPosition, dx, dy);
}

void GlobalVar::addChildNodeToButton(const RefPtr<Label>& label, MenuItemSprite* button, bool keepPosition,
                                     float dx, float dy) {
    if (!label || !button) return;
    auto copy1 = copyOf(label.get()), copy2 = copyOf(label.get());
    addToButtonImages(label.get(), copy1.get(), copy2.get(), button, keepPosition, dx, dy);
}

void GlobalVar::layerCleanup(Layer* layer) {
    if (!layer) return;
    layer->unscheduleAllCallbacks();
    layer->stopAllActions();
    auto children = layer->getChildren(); // held while the copy lives
    for (auto& child : children) {
        child->stopAllActions();
        child->unscheduleAllCallbacks();
    }
}

void GlobalVar::addLabelAds(Node* node, const Vec2& anchor, bool outside) {
    if (!node) return;
    auto marker = Sprite::create("internal/AddColor.png");
    marker->setAnchorPoint(anchor);
    node->addChild(marker);
    Size box = node->getBoundingBox().size;
    Size mark = marker->getBoundingBox().size;
    float W = box.width, H = box.height, w = mark.width, h = mark.height;
    struct Place {
        Vec2 anchor, position, outsideShift;
    };
    // The places run anticlockwise from the bottom left, and corners shift sideways only. A 100 x
    // 40 node with a 20 x 10 marker, anchor {1, 0.5} and outside gives (100, 20) plus (10, 0), so
    // (110, 20).
    const Place places[] = {
        {{0, 0}, {0, 0}, {-w / 2, 0}}, {{0.5f, 0}, {W / 2, 0}, {0, -h / 2}},
        {{1, 0}, {W, 0}, {w / 2, 0}},  {{1, 0.5f}, {W, H / 2}, {w / 2, 0}},
        {{1, 1}, {W, H}, {w / 2, 0}},  {{0.5f, 1}, {W / 2, H}, {0, h / 2}},
        {{0, 1}, {0, H}, {-w / 2, 0}}, {{0, 0.5f}, {0, H / 2}, {-w / 2, 0}},
    };
    // An anchor that equals none of the eight keeps this starting position, and outside then has
    // no effect.
    Vec2 position;
    for (const Place& p : places)
        if (p.anchor == anchor) {
            position = p.position;
            if (outside) position += p.outsideShift;
            break;
        }
    marker->setPosition(position);
}

int GlobalVar::getRandom(int a, int b) {
    return engine::random::intBetween(a, b);
}
