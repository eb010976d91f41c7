#include "platform/UserDefault.h"
#include "scene/Sprite.h"
#include "screens/shell/SceneMenu.h"
#include "src/screens/story/StoryPageFixture.h"

using namespace engine;
using namespace storytest;

namespace {
// Where the child taps on the menu: the book button, then a reading mode in the page picker.
const Vec2 STORY{432, 260}, AUTOMATIC{292, 60}, READ_ALONE{732, 60};
const Vec2 THUMBNAILS[8] = {{232, 545}, {512, 545}, {792, 545}, {232, 385},
                            {512, 385}, {792, 385}, {332, 225}, {692, 225}};

class StoryMenuRoadTest : public StoryPageTest {
  protected:
    // Opens the menu, then its page picker, picks a page (1 to 8) and taps one of the two reading modes;
    // returns when the menu's fade has ended.
    void chooseFromMenu(bool automatic, int pageNumber = 1) {
        tapReadingMode(automatic, pageNumber);
        // The menu waits 0.5 s, then fades for 1 s.
        h.advance(0.5 + 1 + 3 * FRAME);
        opened = h.now();
    }
    // As above, but returns right after the tap on the reading mode.
    void tapReadingMode(bool automatic, int pageNumber) {
        // A menu seen before: no announcement over it.
        UserDefault::getInstance()->setBoolForKey("FirstLumoDialogUpdate", false);
        h.open("SceneMenu");
        h.advance(4);
        auto* menu = dynamic_cast<SceneMenu*>(h.screen());
        ASSERT_NE(menu, nullptr);
        h.tap(STORY);
        h.advance(2);
        ASSERT_EQ(menu->activePanel, 3) << "the page picker is open";
        h.tap(THUMBNAILS[pageNumber - 1]);
        h.tap(automatic ? AUTOMATIC : READ_ALONE);
    }
};
} // namespace

TEST_F(StoryMenuRoadTest, PagePickerOpensPageOneInEitherMode) {
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "reading alone");
        chooseFromMenu(automatic);
        ASSERT_EQ(h.screenClass(), "SceneRead01");
        auto* page = dynamic_cast<StoryFrame*>(h.screen());
        EXPECT_EQ(CustomVar::autoPlay, automatic);
        EXPECT_TRUE(CustomVar::playVoice);
        EXPECT_EQ(CustomVar::showNaration, !automatic);
        EXPECT_EQ(page->voiceToggle()->isVisible(), !automatic);
        EXPECT_EQ(page->textToggle()->getSelectedIndex(), automatic ? 0u : 1u);
    }
}

TEST_F(StoryMenuRoadTest, PagePickerOpensTheLaterPagesInEitherMode) {
    for (int number = 5; number <= 8; ++number)
        for (bool automatic : {false, true}) {
            SCOPED_TRACE("page " + std::to_string(number) + (automatic ? ", automatic" : ", reading alone"));
            chooseFromMenu(automatic, number);
            EXPECT_EQ(h.screenClass(), "SceneRead0" + std::to_string(number));
            EXPECT_EQ(CustomVar::autoPlay, automatic);
            EXPECT_EQ(CustomVar::showNaration, !automatic);
        }
}

// Nothing touched after the reading mode: every page turns at the end of its narration (the next page's
// set-up comes then, its page turn lasts 1 s), page eight fades to the ending in 1 s, and the ending
// closes 11 s after its set-up, fading to the menu in 0.25 s.
TEST_F(StoryMenuRoadTest, AutomaticReadingGoesFromPageOneThroughTheEndingBackToTheMenu) {
    tapReadingMode(true, 1);
    double tapped = h.now();
    struct Step {
        const char* screen;
        double narration; // or the ending's wait
        double transition;
    };
    const Step road[] = {{"SceneRead01", 14.7, 1}, {"SceneRead02", 17.7, 1}, {"SceneRead03", 20.4, 1},
                         {"SceneRead04", 19.8, 1}, {"SceneRead05", 16.7, 1}, {"SceneRead06", 19.5, 1},
                         {"SceneRead07", 18.8, 1}, {"SceneRead08", 17.8, 1}, {"SceneTamat", 11, 1},
                         {"SceneMenu", 0, 0.25}};
    // When each screen is expected on stage, after the menu's wait of 0.5 s.
    std::vector<std::pair<std::string, double>> expected;
    double setUp = 0.5;
    for (const Step& step : road) {
        expected.emplace_back(step.screen, setUp + step.transition);
        setUp += step.narration;
    }
    std::vector<std::pair<std::string, double>> seen;
    std::string last = "SceneMenu";
    while (h.now() - tapped < setUp + 2 && seen.size() < expected.size()) {
        h.frames(1);
        if (transition()) continue;
        if (std::string now = h.screenClass(); now != last) {
            seen.emplace_back(now, h.now() - tapped);
            last = now;
        }
    }
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].first);
        EXPECT_NEAR(seen[i].second, expected[i].second, 3 * FRAME) << seen[i].first;
    }
    for (int page = 1; page <= 8; ++page)
        EXPECT_EQ(playedAt("sfx/vid0" + std::to_string(page) + "d").size(), 1u)
            << "page " << page << " spoke";
    EXPECT_TRUE(CustomVar::autoPlay);
}
