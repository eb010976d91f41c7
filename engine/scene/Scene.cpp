/*
 * Gives a new scene the director's window size at that moment; nothing here updates it later.
 */
#include "scene/Scene.h"

#include "director/Director.h"

namespace engine {

RefPtr<Scene> Scene::create() {
    return makeRef<Scene>();
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
}

} // namespace engine
