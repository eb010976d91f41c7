/*
 * Checks a page of link buttons, a close button and a version label. A tap on a link sounds and
 * logs its action at once, but the link itself, a Java call or a web address, runs only after the
 * press feedback. Results are therefore read from records kept by the harness and the JNI layer:
 * log lines, opened addresses and method lookups. Links leave the page usable and can overlap,
 * whereas closing sets busy and shuts out all further input.
 */
#include "src/screens/shell/ParentsFixture.h"

#include "scene/Label.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "screens/shell/SceneSetting.h"

#include <algorithm>
#include <vector>

using namespace engine;
using namespace parentstest;

namespace {
const Vec2 CLOSE{960, 710}, RATE{100, 710}, MORE{230, 710}, MAIL{360, 710}, FACEBOOK{490, 710},
    STICKER{302, 80};
// A link's press feedback, with two frames to spare for the call after it. The close button's is
// shorter, about 0.4 s.
const double FEEDBACK = 0.5 + 2 * FRAME;
const char* const DEVICE = "com/lumostudio/wrapper/CreativeWrapper";
const char* const ANALYTICS = "com/lumostudio/library/FirebaseWrapper";

class SceneSettingTest : public ParentsTest {
  protected:
    SceneSetting* page() const { return dynamic_cast<SceneSetting*>(h.screen()); }
    // Open, the entrance over (the last link button lands at 1.3 s).
    void openPage() {
        open("SceneSetting");
        advanceTo(1.35);
    }
    // Counts what the page tried to call, whether or not a Java side exists to answer. Records
    // that carry an exception are left out. The total covers all records so far, so compare it
    // with an earlier reading to judge a single tap.
    int lookups(const char* className, const char* method) const {
        auto records = JniHelper::records();
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const JniCallRecord& r) {
            return r.className == className && r.methodName == method && r.exception.empty();
        }));
    }
    // The whole message must match, so for "Rate" only the line "action Button / Rate" counts.
    int actionsLogged(const std::string& action) const {
        int n = 0;
        for (auto& line : h.logs())
            if (line.tag == "analytics" && line.message == "action Button / " + action) ++n;
        return n;
    }
};
} // namespace

TEST_F(SceneSettingTest, NothingAnswersDuringTheFirstSecond) {
    open("SceneSetting");
    EXPECT_FALSE(CustomVar::isReplacable) << "the page neither sets nor tests the latch";
    advanceTo(1 - 2 * FRAME);
    for (Vec2 place : {CLOSE, RATE, MORE, MAIL, FACEBOOK, STICKER})
        h.tap(place);
    h.pressBack();
    // Long enough for a link wrongly accepted above to have run, which a check right after the
    // taps would miss.
    h.advance(FEEDBACK);
    EXPECT_EQ(touches(), 0);
    EXPECT_EQ(lookups(ANALYTICS, "logEvent"), 0);
    EXPECT_EQ(lookups(DEVICE, "showRate"), 0);
    EXPECT_TRUE(h.openedUrls().empty());
    EXPECT_EQ(transition(), nullptr);

    h.tap(CLOSE);
    EXPECT_EQ(touches(), 1) << "open from 1 s on";
}

TEST_F(SceneSettingTest, EachLinkReportsItsActionThenRunsItsLinkEveryTimeItIsTapped) {
    // Set before the page opens; the table below repeats the same strings as the expected
    // addresses.
    BuildSettings::set(BuildSettings::Key::SocialPageUrl, "http://social.test/pupiland");
    BuildSettings::set(BuildSettings::Key::StickerShopUrl, "http://stickers.test/product/4711");
    struct Case {
        Vec2 place;
        const char* action;
        const char* javaMethod; // the device call it makes, or null
        const char* url;        // the address it opens, or null
    };
    const Case cases[] = {
        {RATE, "Rate", "showRate", nullptr},
        {MORE, "More", "showMore", nullptr},
        {MAIL, "Mail", "showMail", nullptr},
        {FACEBOOK, "Facebook", nullptr, "http://social.test/pupiland"},
        {STICKER, "Sticker", nullptr, "http://stickers.test/product/4711"},
    };
    openPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Without a Java part a Java link finds nothing: the page shows nothing of it and goes on.
        auto runs = [&] {
            // Picks the counter that fits the link: lookups of its Java method, or the number of
            // addresses opened.
            return c.javaMethod ? lookups(DEVICE, c.javaMethod) : static_cast<int>(h.openedUrls().size());
        };
        const int sounds = touches(), before = runs();
        // Tapped at 0 and 0.1 s. Nothing has run at 0.4 s, the first link has run by 0.5 s plus
        // two frames, and the second follows 0.1 s later, so each tap keeps its own delay.
        h.tap(c.place);
        h.advance(0.1);
        h.tap(c.place);
        EXPECT_EQ(touches(), sounds + 2) << "each tap sounds at once";
        EXPECT_EQ(actionsLogged(c.action), 2) << "and reports its action at once";
        h.advance(0.3);
        EXPECT_EQ(runs(), before) << "the link waits for the press feedback";
        h.advance(0.1 + 2 * FRAME);
        EXPECT_EQ(runs(), before + 1);
        h.advance(0.1);
        EXPECT_EQ(runs(), before + 2);
        if (c.url) {
            EXPECT_EQ(h.openedUrls().back(), c.url);
        }
        EXPECT_FALSE(page()->busy);
        EXPECT_EQ(transition(), nullptr) << "a link keeps the page open";
    }
    // Two web links tapped twice give 4 addresses; all five links tapped twice give 10 logged
    // events.
    EXPECT_EQ(h.openedUrls().size(), 4u) << "only the two web links open addresses";
    EXPECT_EQ(lookups(ANALYTICS, "logEvent"), 10);
}

// Each window shape needs a harness of its own, launched as the host does so that the design space
// follows the window.
TEST(SceneSettingWindowTest, TheVersionSitsInTheBottomRightCornerOfTheWindowWhateverItsShape) {
    for (Size window : {Size(1024, 768), Size(1280, 720), Size(1600, 900), Size(1000, 1000)}) {
        SCOPED_TRACE(window.width);
        {
            test::Harness h(window);
            ASSERT_TRUE(h.launch());
            h.loadAppPacks();
            h.open("SceneSetting");
            auto* label = dynamic_cast<SceneSetting*>(h.screen())->versionLabel;
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), "v" + GlobalVar::jniGetVersion());
            Rect box = label->getBoundingBox();
            Size visible = Director::getInstance()->getVisibleSize();
            // The visible area need not start at 0, 0 in design space, so both edges are measured
            // from its origin.
            Vec2 origin = Director::getInstance()->getVisibleOrigin();
            EXPECT_NEAR(box.getMinY(), origin.y, 0.01) << "on the bottom edge";
            // The inset follows the label's own height: a box 20 high would end 10 short of the
            // right edge.
            EXPECT_NEAR(box.getMaxX(), origin.x + visible.width - box.size.height / 2, 0.01)
                << "half its height in from the right edge";
        }
    }
}

TEST_F(SceneSettingTest, CloseAndBackLeaveOnceForTheMenuWithTheMusicPlayingOn) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Back" : "close");
        LumoAudio::playMainTheme();
        openPage();
        const int sounds = touches();
        // Read anew in each round, because the count keeps growing through the test and only stops
        // caused by this leave matter.
        const int musicStops = audioEvents("stopMusic");
        if (byKey)
            h.pressBack();
        else
            h.tap(CLOSE);
        EXPECT_TRUE(page()->busy);
        EXPECT_EQ(touches(), sounds + 1);
        h.advance(0.2);
        h.tap(CLOSE);
        h.pressBack();
        h.tap(RATE);
        EXPECT_EQ(touches(), sounds + 1) << "closing: nothing answers";
        // Now 0.4 s less two frames after the first input, and the next step ends two frames after
        // 0.4 s. The leave must start in between, which also shows that the later inputs did not
        // restart the wait.
        h.advance(0.2 - 2 * FRAME);
        EXPECT_EQ(transition(), nullptr);
        h.advance(4 * FRAME);
        ASSERT_NE(dynamic_cast<TransitionFade*>(transition()), nullptr);
        EXPECT_DOUBLE_EQ(transition()->duration(), 0.5);
        EXPECT_EQ(incomingClass(), "SceneMenu");
        EXPECT_EQ(actionsLogged("Rate"), 0);
        // Completes the fade, so that the second round opens its page from a settled menu.
        h.advance(0.5 + 2 * FRAME);
        EXPECT_EQ(h.screenClass(), "SceneMenu");
        EXPECT_EQ(audioEvents("stopMusic"), musicStops);
        EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
    }
}
