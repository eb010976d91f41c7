#pragma once

#include "director/Director.h"
#include "director/TransitionScene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace test {

// One frame of the headless run.
inline constexpr double FRAME = 1.0 / 60;

// A screen opened headless, its times counted from the moment it was opened. What the screen fixtures
// share; each keeps only its own set-up on top.
class ScreenTest : public ::testing::Test {
  protected:
    // Where a screen's times count from: before the first frame (its set-up runs, and its actions and
    // schedules start counting, then) or after it, the screen on stage.
    enum class CountFrom { SetUp, FirstFrame };
    explicit ScreenTest(CountFrom countFrom = CountFrom::SetUp) : _countFrom(countFrom) {}

    template <class Screen = engine::Node> Screen* open(const std::string& screen) {
        opened = _openStarted = h.now();
        h.open(screen);
        if (_countFrom == CountFrom::FirstFrame) opened = h.now();
        return dynamic_cast<Screen*>(h.screen());
    }
    double elapsed() const { return h.now() - opened; }
    // Advances to that many seconds after the screen opened.
    void advanceTo(double t) {
        double left = t - elapsed();
        if (left > 0) h.advance(left);
    }

    // Times (after opening) at which an effect of that name started, from the open on.
    std::vector<double> playedAt(const std::string& sound) const {
        std::vector<double> out;
        for (auto& e : h.sounds())
            if (e.file == sound + ".ogg" && e.time >= _openStarted) out.push_back(e.time - opened);
        return out;
    }
    // How often an effect of that name started in this test.
    int played(const std::string& sound) const {
        int n = 0;
        for (auto& e : h.sounds())
            n += e.file == sound + ".ogg";
        return n;
    }

    // The scene change under way, if any, and the screen it brings.
    engine::TransitionScene* transition() const {
        return dynamic_cast<engine::TransitionScene*>(h.runningScene());
    }
    std::string incomingClass() const {
        engine::TransitionScene* t = transition();
        return t ? className(engine::Director::screenOf(t->getInScene())) : "";
    }

    Harness h;
    double opened = 0;

  private:
    CountFrom _countFrom;
    double _openStarted = 0;
};

} // namespace test
