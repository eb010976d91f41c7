#pragma once

#include "ads/NativeAds.h"
#include "common/CustomVar.h"
#include "common/LumoRes.h"
#include "director/Director.h"
#include "scene/Label.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"
#include "screens/story/StoryFrame.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace storytest {

using test::FRAME;

// When an object was busy: from its start to its finishing step, in seconds after the page opened.
struct BusyWindow {
    int object;
    double from, to; // to < 0: still busy
};

// A story page opened headless with the packs the splash loads and a chosen reading mode.
class StoryPageTest : public test::ScreenTest {
  protected:
    StoryPageTest() : ScreenTest(CountFrom::FirstFrame) {}
    void SetUp() override {
        NativeAds::resetState();
        // As the app's start-up does: the ribbon shows the sibling app while no online ad is there.
        NativeAds::setOfflineData("Pupi Quest", "Petualangan seru bersama Pupi!", "com.lumostudio.pupiquest",
                                  "native_data/icon.png");
        for (int i = 0; i <= 6; ++i)
            LumoRes::loadTexturePack("Pupiland-" + std::to_string(i));
    }
    void TearDown() override { NativeAds::resetState(); }

    static void readAlone() {
        CustomVar::autoPlay = false;
        CustomVar::playVoice = true;
        CustomVar::showNaration = true;
    }
    static void readAutomatic() {
        CustomVar::autoPlay = true;
        CustomVar::playVoice = true;
        CustomVar::showNaration = false;
    }

    template <class Page = StoryFrame> Page* open(const std::string& screen) {
        return ScreenTest::open<Page>(screen);
    }
    StoryFrame* page() const { return dynamic_cast<StoryFrame*>(h.screen()); }

    using ScreenTest::played;
    // Every effect started, in order.
    std::vector<std::string> played() const {
        std::vector<std::string> out;
        for (auto& e : h.sounds())
            out.push_back(e.file);
        return out;
    }

    static bool isRed(const engine::Label* line) {
        return line->getTextColor() == engine::Color4B(255, 0, 0, 255);
    }
    static bool isBlack(const engine::Label* line) {
        return line->getTextColor() == engine::Color4B(0, 0, 0, 255);
    }

    // Runs frame by frame until t, noting each object's busy windows and stopping at a scene change.
    std::vector<BusyWindow> watchObjects(double until) {
        StoryFrame* watched = page();
        std::vector<BusyWindow> windows;
        std::vector<int> open(watched->objectCount(), -1);
        auto look = [&] {
            for (int i = 0; i < watched->objectCount(); ++i) {
                bool busy = !watched->isObjectIdle(i);
                if (busy && open[i] < 0) {
                    open[i] = static_cast<int>(windows.size());
                    windows.push_back({i, elapsed(), -1});
                } else if (!busy && open[i] >= 0) {
                    windows[open[i]].to = elapsed();
                    open[i] = -1;
                }
            }
        };
        look();
        while (elapsed() < until - FRAME / 2 && !transition()) {
            h.frames(1);
            look();
        }
        return windows;
    }
};

} // namespace storytest
