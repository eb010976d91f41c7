#pragma once

#include "actions/Actions.h"
#include "base/Log.h"
#include "engine/EngineFixture.h"
#include "scene/Sprite.h"

#include <string>
#include <vector>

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

// Collects log lines while alive.
class LogCapture {
  public:
    LogCapture() {
        _sink = engine::log::addSink([this](const engine::LogRecord& r) { records.push_back(r); });
    }
    ~LogCapture() { engine::log::removeSink(_sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    size_t count(engine::LogPriority atLeast) const {
        size_t n = 0;
        for (auto& r : records)
            n += r.priority >= atLeast;
        return n;
    }
    size_t countTag(const std::string& tag) const {
        size_t n = 0;
        for (auto& r : records)
            n += r.tag == tag;
        return n;
    }

    std::vector<engine::LogRecord> records;

  private:
    int _sink = 0;
};

} // namespace test
