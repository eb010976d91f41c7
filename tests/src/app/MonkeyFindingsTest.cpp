// Stuck states the monkey found, each replayed in its shortest form: the app must stay usable after it.
#include "src/screens/shell/MenuFixture.h"

using namespace menutest;

namespace {
class MonkeyFindingsTest : public MenuTest {
  protected:
    // The health probe's road: the book button opens the page picker.
    bool menuTakesTaps() {
        h.tap(STORY);
        h.advance(2);
        return menu() && menu()->activePanel == 3;
    }
};
} // namespace

// The store button locked the menu for good while the store screen was not there to go to.
TEST_F(MonkeyFindingsTest, StoreButtonWithoutAStoreLeavesTheMenuUsable) {
    h.tap(STORE);
    h.advance(2);
    if (engine::SceneRegistry::has("SceneTokoLumo")) {
        EXPECT_EQ(h.screenClass(), "SceneTokoLumo");
        return;
    }
    EXPECT_TRUE(h.logged("screen not built yet: SceneTokoLumo"));
    EXPECT_TRUE(menuTakesTaps());
}

// The more-apps button, tapped while the exit dialog slid away, stopped the menu's own actions without
// leaving: the dialog's end never came and the menu stayed locked.
TEST_F(MonkeyFindingsTest, MoreAppsWithoutTheirScreenWhileTheExitDialogClosesLeavesTheMenuUsable) {
    const engine::Vec2 MORE_APPS{65, 693};
    h.pressBack();
    h.advance(2);
    ASSERT_EQ(menu()->exitDialogState, SceneMenu::EXIT_OPEN);
    h.pressBack();
    h.tap(MORE_APPS);
    h.advance(2);
    if (engine::SceneRegistry::has("SceneMore")) {
        EXPECT_EQ(h.screenClass(), "SceneMore");
        return;
    }
    EXPECT_TRUE(h.logged("screen not built yet: SceneMore"));
    EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_CLOSED);
    EXPECT_TRUE(menuTakesTaps());
}

// A press on the parents' button that ended on the games button, after an earlier press had slid off its
// button, opened the game picker: the parents' road then stayed home with the menu locked and the latch
// taken.
TEST_F(MonkeyFindingsTest, ParentsPressEndingOnTheGamesButtonStillTakesTheParentsRoad) {
    h.touchDown(GAMES);
    h.touchUp(EMPTY);
    h.touchDown(PARENTS);
    h.touchUp(GAMES);
    EXPECT_NE(menu()->activePanel, SceneMenu::GAME_PICKER);
    h.advance(2);
    EXPECT_EQ(h.screenClass(), "ScenePersetujuan");
}
