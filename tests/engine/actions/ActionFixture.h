#pragma once

#include "actions/Actions.h"
#include "engine/EngineFixture.h"
#include "scene/Sprite.h"
#include "support/LogCapture.h"

namespace test {

// A running scene with one sprite on it, frames of 1/60 s.
class ActionFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sprite = engine::Sprite::create();
        sprite->setContentSize({10, 10});
        scene->addChild(sprite);
    }
    void TearDown() override {
        sprite.reset();
        EngineFixture::TearDown();
    }
    // Frames until the node has no action left; -1 if it still has one after the limit.
    int framesUntilIdle(engine::Node* node, int limit = 100000) {
        return framesUntil([node] { return node->getNumberOfRunningActions() == 0; }, limit);
    }
    static unsigned long long frameNumber() { return director()->getTotalFrames(); }

    engine::RefPtr<engine::Sprite> sprite;
};

} // namespace test
