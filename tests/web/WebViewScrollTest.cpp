#include "director/Director.h"
#include "director/EventDispatcher.h"
#include "web/WebPageFixture.h"

#include <vector>

using namespace engine;

namespace {
// A view 400 x 300 in the middle of the stage, one page pixel a design unit; its middle row is 150.
constexpr Vec2 MIDDLE{512, 384};
constexpr int MIDDLE_ROW = 150;

class WebViewScrollTest : public webtest::WebPageFixture {
  protected:
    void SetUp() override {
        WebPageFixture::SetUp();
        server.page("/long", bandsPage("/next"));
        auto view = WebView::create();
        view->setPosition(MIDDLE);
        view->setContentSize({400, 300});
        view->setOnShouldStartLoading([this](WebView*, const std::string& url) {
            asked.push_back(url);
            return true;
        });
        h.runningScene()->addChild(view);
        view->loadURL(server.base() + "/long");
        ASSERT_TRUE(waitFor([&] { return server.count("/long") == 1 && bandAt(MIDDLE_ROW) == 1; }));
        asked.clear();
    }
    // The finger goes from one point to the other in small steps, the page drawing meanwhile.
    void drag(Vec2 from, Vec2 to, bool lift = true) {
        h.touchDown(from);
        for (int step = 1; step <= 10; ++step) {
            h.touchMove(from + (to - from) * (static_cast<float>(step) / 10));
            settle(1.0 / 30);
        }
        if (lift) h.touchUp(to);
    }
    bool middleShows(int band) {
        return waitFor([&] { return bandAt(MIDDLE_ROW) == band; }, 5);
    }
    bool onlyNextAsked() const { return asked == std::vector<std::string>{server.base() + "/next"}; }

    std::vector<std::string> asked;
};
} // namespace

TEST_F(WebViewScrollTest, TheDraggedPageFollowsTheFingerAndNoLinkIsFollowed) {
    drag(MIDDLE, MIDDLE + Vec2(0, 200), false); // a finger going up draws the page up
    EXPECT_TRUE(middleShows(3)) << "200 pixels further down, the finger still on the page";
    EXPECT_EQ(bandAt(0), 2);
    h.touchMove(MIDDLE + Vec2(30, 100));
    EXPECT_TRUE(middleShows(2)) << "and back with it";
    h.touchUp(MIDDLE + Vec2(30, 100));
    settle(0.5);
    EXPECT_EQ(bandAt(MIDDLE_ROW), 2);
    EXPECT_TRUE(asked.empty()) << "a drag over a link does not follow it";
    EXPECT_EQ(server.count("/next"), 0);
}

TEST_F(WebViewScrollTest, AFingerThatStaysWithinTheSlopTapsTheLink) {
    h.touchDown(MIDDLE);
    h.touchMove(MIDDLE + Vec2(6, -5));
    settle(0.1);
    EXPECT_EQ(bandAt(MIDDLE_ROW), 1) << "the page did not move";
    h.touchUp(MIDDLE + Vec2(6, -5));
    ASSERT_TRUE(waitFor([&] { return !asked.empty(); }));
    EXPECT_TRUE(onlyNextAsked());
}

// Either side of the 12-unit slop: a finger that has moved 15 units scrolls the page with it and follows no
// link, even when it comes back; one that stays within 12 units taps.
TEST_F(WebViewScrollTest, AMoveOf15UnitsScrollsAndOneWithin12Taps) {
    const struct {
        const char* name;
        std::vector<Vec2> way; // from the middle, the finger lifted at the last
        bool taps;
        int bandAtRow90; // after the lift
    } cases[] = {
        {"15 units up", {{0, 15}}, false, 1},
        {"11 units across and down", {{8, -7.5f}}, true, 0},
        {"15 units up and back", {{0, 15}, {0, 0}}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int loads = server.count("/long");
        webView()->loadURL(server.base() + "/long");
        // Row 90 shows the first band, 10 pixels above the second.
        ASSERT_TRUE(waitFor([&] { return server.count("/long") > loads && bandAt(90) == 0; }));
        asked.clear();
        h.touchDown(MIDDLE);
        for (Vec2 step : c.way) {
            h.touchMove(MIDDLE + step);
            settle(0.1);
        }
        h.touchUp(MIDDLE + c.way.back());
        if (c.taps) {
            ASSERT_TRUE(waitFor([&] { return !asked.empty(); }));
            EXPECT_TRUE(onlyNextAsked());
            continue;
        }
        settle(0.5);
        EXPECT_TRUE(asked.empty()) << "no link followed";
        EXPECT_EQ(bandAt(90), c.bandAtRow90) << "the page followed the finger";
    }
}

TEST_F(WebViewScrollTest, ACancelledTouchDoesNotTap) {
    h.touchDown(MIDDLE);
    Director::getInstance()->getEventDispatcher()->dispatchTouchCancelled();
    settle(0.3);
    EXPECT_TRUE(asked.empty());
    drag(MIDDLE, MIDDLE + Vec2(0, 100)); // the next finger scrolls as ever
    EXPECT_TRUE(middleShows(2));
}

TEST_F(WebViewScrollTest, TheWheelScrollsTheViewUnderThePointerOnly) {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchMouseScroll({100, 100}, {0, -5});
    settle(0.3);
    EXPECT_EQ(bandAt(MIDDLE_ROW), 1) << "the pointer is off the view";
    dispatcher->dispatchMouseScroll(MIDDLE, {0, -5}); // towards the user: down the page
    EXPECT_TRUE(middleShows(3));
    dispatcher->dispatchMouseScroll(MIDDLE, {0, 3});
    EXPECT_TRUE(middleShows(2));
    EXPECT_TRUE(asked.empty());
}
