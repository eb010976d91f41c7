#include "platform/UserDefault.h"
#include "scene/Sprite.h"
#include "screens/shell/SceneMenu.h"
#include "src/screens/story/StoryPageFixture.h"

using namespace engine;
using namespace storytest;

namespace {
// Where the child taps on the menu: the book button, then a reading mode in the page picker.
const Vec2 STORY{432, 260}, AUTOMATIC{292, 60}, READ_ALONE{732, 60};

class StoryMenuRoadTest : public StoryPageTest {
  protected:
    // Opens the menu, then its page picker, and taps one of the two reading modes.
    void chooseFromMenu(bool automatic) {
        // A menu seen before: no announcement over it.
        UserDefault::getInstance()->setBoolForKey("FirstLumoDialogUpdate", false);
        harness.open("SceneMenu");
        harness.advance(4);
        auto* menu = dynamic_cast<SceneMenu*>(harness.screen());
        ASSERT_NE(menu, nullptr);
        harness.tap(STORY);
        harness.advance(2);
        ASSERT_EQ(menu->activePanel, 3) << "the page picker is open";
        harness.tap(automatic ? AUTOMATIC : READ_ALONE);
        // The menu waits 0.5 s, then fades for 1 s.
        harness.advance(0.5 + 1 + 3 * FRAME);
        opened = harness.now();
    }
};
} // namespace

TEST_F(StoryMenuRoadTest, PagePickerOpensPageOneInEitherMode) {
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "reading alone");
        chooseFromMenu(automatic);
        ASSERT_EQ(harness.screenClass(), "SceneRead01");
        auto* page = dynamic_cast<StoryPage*>(harness.screen());
        EXPECT_EQ(CustomVar::autoPlay, automatic);
        EXPECT_TRUE(CustomVar::playVoice);
        EXPECT_EQ(CustomVar::showNaration, !automatic);
        EXPECT_EQ(page->voiceToggle->isVisible(), !automatic);
        EXPECT_EQ(page->textToggle->getSelectedIndex(), automatic ? 0u : 1u);
    }
}

TEST_F(StoryMenuRoadTest, AutomaticReadingTurnsFromPageOneToPageFourByItself) {
    chooseFromMenu(true);
    ASSERT_EQ(harness.screenClass(), "SceneRead01");
    // Each page turns at the end of its narration, then the page turn lasts 1 s.
    const struct {
        const char* screen;
        double narration;
    } road[] = {{"SceneRead02", 14.7}, {"SceneRead03", 17.7}, {"SceneRead04", 20.4}};
    for (auto& next : road) {
        double start = harness.now();
        harness.advance(next.narration + 1 + 3 * FRAME);
        EXPECT_EQ(harness.screenClass(), next.screen) << "after " << harness.now() - start << " s";
    }
    EXPECT_TRUE(CustomVar::autoPlay);
    EXPECT_TRUE(playedAt("sfx/vid04a").size() == 1u);
}
