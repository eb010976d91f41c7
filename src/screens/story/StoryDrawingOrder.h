#pragma once

#include "base/Ref.h"
#include "common/LumoRes.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

#include <algorithm>
#include <utility>
#include <vector>

// A page places its sprites in the order it declares them and adds them to itself in its drawing order,
// which differs on some pages; sprites of the same drawing place keep their declaration order.
class StoryDrawingOrder {
  public:
    engine::Sprite* place(engine::RefPtr<engine::Sprite> sprite, float x, float y, int drawOrder) {
        sprite->setPosition(x, y);
        _sprites.emplace_back(drawOrder, sprite);
        return sprite.get();
    }

    engine::Sprite* place(const char* picture, float x, float y, int drawOrder) {
        return place(LumoRes::createSprite(picture), x, y, drawOrder);
    }

    void addTo(engine::Node* page) {
        std::stable_sort(_sprites.begin(), _sprites.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [order, sprite] : _sprites)
            page->addChild(sprite, 0);
        _sprites.clear();
    }

  private:
    std::vector<std::pair<int, engine::RefPtr<engine::Sprite>>> _sprites;
};
