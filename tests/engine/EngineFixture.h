#pragma once

#include "base/Clock.h"
#include "director/Director.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

namespace test {

// A bare engine with one running scene; frames of 1/60 s.
class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::AppClock::reset();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        frame(); // puts the scene on stage
    }
    void TearDown() override {
        scene.reset();
        engine::Director::destroyInstance();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frame() { director()->mainLoop(1.0 / 60); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Frames until the callback reports true; returns how many ran (or -1 after the limit).
    template <class F> static int framesUntil(F&& done, int limit = 100000) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (done()) return i;
        }
        return -1;
    }

    engine::RefPtr<engine::Scene> scene;
};

} // namespace test
