/*
 * Sets up a screen's input and gives buttons their press response. setUpHead can re-arm the leave
 * latch that takeLeaveLatch clears, so a screen that uses the latch starts with it free. Both
 * press functions go through feedback, which plays the touch sound and runs bounce on the button
 * with the caller's action as the last step.
 */
#include "common/ScreenFrame.h"

#include "actions/Actions.h"
#include "bridge/LumoAnalytics.h"
#include "common/CustomVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "director/Director.h"
#include "director/EventListener.h"
#include "director/TransitionScene.h"
#include "scene/Sprite.h"

using namespace engine;

namespace ScreenFrame {

bool setUpHead(Layer* layer, const Head& head) {
    // The qualified call runs the base set-up alone. A plain init() would dispatch to the screen's
    // own init, which is where this function is called from, and never end.
    if (!layer->Layer::init()) return false;
    if (head.analyticsName) LumoAnalytics::logScreen(head.analyticsName);
    if (head.usesLatch) CustomVar::isReplacable = true;
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    if (head.touchListener) {
        auto touch = EventListenerTouchOneByOne::create();
        touch->setSwallowTouches(true);
        // The handlers hold a bare pointer to the layer and do not keep it alive.
        touch->onTouchBegan = [layer](Touch* t, Event* e) { return layer->onTouchBegan(t, e); };
        touch->onTouchMoved = [layer](Touch* t, Event* e) { layer->onTouchMoved(t, e); };
        touch->onTouchEnded = [layer](Touch* t, Event* e) { layer->onTouchEnded(t, e); };
        // A touch the platform takes away (a call, a dialog, a second finger) ends as a lifted finger
        // does, so that no screen is left waiting for an end that never comes.
        touch->onTouchCancelled = [layer](Touch* t, Event* e) { layer->onTouchEnded(t, e); };
        dispatcher->addEventListenerWithSceneGraphPriority(touch, layer);
    }
    auto keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [layer](KeyCode code, Event* e) { layer->onKeyPressed(code, e); };
    keys->onKeyReleased = [layer](KeyCode code, Event* e) { layer->onKeyReleased(code, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, layer);
    return true;
}

void replaceWithFade(RefPtr<Scene> next, float seconds) {
    if (next) Director::getInstance()->replaceScene(TransitionFade::create(seconds, next));
}

bool takeLeaveLatch() {
    if (!CustomVar::isReplacable) return false;
    CustomVar::isReplacable = false;
    return true;
}

RefPtr<Action> bounce(std::function<void()> action, bool large) {
    // The steps are absolute scales and both rows end at 1, so a button that rests at another size
    // comes out at 1. The action runs after 0.15 + 0.1 + 0.1 + 0.075 + 0.075 = 0.5 s, and not at
    // all if the button's actions are stopped before that.
    const float normal[] = {1.3f, 0.5f, 1.f, 0.7f, 1.f};
    const float bigger[] = {1.45f, 0.65f, 1.15f, 0.85f, 1.f};
    const float* s = large ? bigger : normal;
    return Sequence::create(ScaleTo::create(0.15f, s[0]), ScaleTo::create(0.1f, s[1]),
                            ScaleTo::create(0.1f, s[2]), ScaleTo::create(0.075f, s[3]),
                            ScaleTo::create(0.075f, s[4]), CallFunc::create(std::move(action)));
}

namespace {
void feedback(Node* button, std::function<void()> action, bool large) {
    LumoAudio::playEffect("sfx/touch", false);
    // Without a button the sound still plays, but the action is dropped along with the bounce.
    if (button) button->runAction(bounce(std::move(action), large));
}
} // namespace

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 at, int z) {
    auto sprite = LumoRes::createSprite(picture);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite.get();
}

void pressFeedback(Node* button, std::function<void()> action) {
    feedback(button, std::move(action), false);
}
void pressFeedbackLarge(Node* button, std::function<void()> action) {
    feedback(button, std::move(action), true);
}

} // namespace ScreenFrame
