/*
 * Drives the menu's exit dialog in both its forms, the plain dialog and the cross-promotion card,
 * and the announcement panel that can lie over the menu. Back opens and closes the dialog, which
 * passes from closed through moving to open and back the same way. While it moves, input is locked
 * and Back is ignored, so the tests advance past each movement before the next press. The choice
 * between card and plain dialog depends on a cached picture and on a static flag that the fixture
 * resets.
 */
#include "src/screens/shell/MenuFixture.h"

#include "ads/LumoCrossAdsSide.h"
#include "common/LumoAudio.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace menutest;

namespace {
class SceneMenuExitDialogTest : public MenuTest {
  protected:
    // What one Back shows: the plain dialog or the card; then Back again closes it.
    enum class Shown { Plain, Card, Nothing };
    // Both waits cover the slower form: the plain dialog needs 1.5 s to open and 1 s to close, the
    // card about half a second for each. The dialog must be closed again on return, so that the
    // next call starts from the same state.
    Shown backAndClose() {
        h.pressBack();
        h.advance(1.6);
        Shown shown = Shown::Nothing;
        // The active panel tells the two forms apart: the plain dialog becomes the active panel,
        // while the card leaves the main screen active and raises its own flag.
        if (menu()->activePanel == SceneMenu::PLAIN_EXIT_DIALOG &&
            menu()->exitDialogState == SceneMenu::EXIT_OPEN)
            shown = Shown::Plain;
        else if (LumoCrossAdsDialog::isShowingExitAds && menu()->exitDialogState == SceneMenu::EXIT_OPEN)
            shown = Shown::Card;
        h.pressBack();
        h.advance(1.1);
        EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_CLOSED);
        EXPECT_EQ(menu()->activePanel, SceneMenu::MAIN_SCREEN);
        return shown;
    }
};

// Keeps SetUp from storing the announcement as already seen.
class SceneMenuFirstStartTest : public MenuTest {
    bool firstStart() const override { return true; }
};
} // namespace

// Plain dialogs shown for want of a picture do not use up the card's turn, so it comes on the
// first Back after the picture arrives. From then on the two forms take turns.
TEST_F(SceneMenuExitDialogTest, WithoutTheCardsPictureEveryBackShowsThePlainDialogUntilItArrives) {
    EXPECT_EQ(backAndClose(), Shown::Plain);
    EXPECT_EQ(backAndClose(), Shown::Plain);
    cacheUnitPicture("exit_ads_id");
    EXPECT_EQ(backAndClose(), Shown::Card) << "the next Back after the picture arrives";
    EXPECT_EQ(backAndClose(), Shown::Plain);
    EXPECT_EQ(backAndClose(), Shown::Card);
}

TEST_F(SceneMenuExitDialogTest, OpeningAndClosingLockInputAndBackDoesNothingMeanwhile) {
    h.pressBack();
    EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_MOVING);
    EXPECT_TRUE(menu()->inputLocked);
    EXPECT_FALSE(LumoCrossAdsSide::isVisible(menu()));
    h.advance(0.5);
    h.pressBack(); // still moving: ignored
    EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_MOVING);
    // The second Back came at 0.5 s; 0.5 + 1.05 is just past the 1.5 s opening, so that press
    // neither restarted nor reversed the movement.
    h.advance(1.05);
    EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_OPEN) << "open 1.5 s after the Back";
    EXPECT_NEAR(menu()->exitRoot->getPositionY(), 384, 0.5);
    EXPECT_NEAR(menu()->exitButtonPanel->getPositionX(), -5, 0.5);
    EXPECT_FLOAT_EQ(menu()->exitButton->getScale(), 1);
    h.pressBack();
    EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_MOVING);
    // The side panel returns as the closing starts, not when it ends.
    EXPECT_TRUE(LumoCrossAdsSide::isVisible(menu()));
    h.advance(0.5);
    h.pressBack();
    h.advance(0.55);
    EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_CLOSED)
        << "closed 1 s after, the second Back changed nothing";
    EXPECT_TRUE(menu()->menuButtons->isEnabled());
    // Closed, the root rests 768 above its open place at 384.
    EXPECT_NEAR(menu()->exitRoot->getPositionY(), 1152, 0.5);
}

TEST_F(SceneMenuExitDialogTest, ReviewKeepsTheDialogAndExitGoesToTheFarewellWithSoundStopped) {
    h.pressBack();
    h.advance(1.6);
    h.tap(REVIEW);
    EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_OPEN) << "the dialog stays";
    h.advance(0.5);
    ASSERT_TRUE(LumoAudio::isBackgroundMusicPlaying()) << "touch ends start the theme";
    h.tap(EXIT);
    // One frame is enough because the farewell replaces the menu without a fade.
    h.frames(1);
    EXPECT_EQ(h.screenClass(), "SceneBye") << "no transition";
    EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying());
}

TEST_F(SceneMenuExitDialogTest, TheCardsCloseButtonClosesLikeBack) {
    cacheUnitPicture("exit_ads_id");
    h.pressBack();
    // The flag is turned off as the card opens, which gives the next Back to the plain dialog.
    EXPECT_FALSE(LumoCrossAdsDialog::shouldShowExitAds);
    EXPECT_TRUE(LumoCrossAdsDialog::isShowingExitAds);
    EXPECT_EQ(menu()->activePanel, SceneMenu::MAIN_SCREEN) << "the card takes the touches";
    h.advance(0.55);
    EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_OPEN) << "open after 0.5 s";
    Size win = GlobalVar::winSize;
    // The close button sits at the top right corner of a 723 by 547 card in the middle of the
    // window. In a window of 1024 by 768 that is (873.5, 657.5).
    h.tap({win.width * 0.5f + 723 * 0.5f, win.height * 0.5f + 547 * 0.5f});
    EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_MOVING);
    EXPECT_FALSE(LumoCrossAdsDialog::isShowingExitAds);
    h.advance(0.55);
    EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_CLOSED);
    // The layer must be gone under both names it can be looked up by.
    EXPECT_EQ(menu()->getChildByName(LumoCrossAdsDialog::LAYER_NAME), nullptr);
    EXPECT_EQ(menu()->getChildByName(LumoCrossAdsDialog::USED_NAME), nullptr) << "removed after 0.35 s";
}

TEST_F(SceneMenuFirstStartTest, TheAnnouncementOpensOnTheFirstStartAndBackClosesItWithoutTheExitDialog) {
    EXPECT_TRUE(menu()->isAnnouncementShown());
    // Read with the default true, so a false can come only from a stored value.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("FirstLumoDialogUpdate", true));
    EXPECT_TRUE(h.logged("LUMOLOG | SHOW DIALOG 5"));
    EXPECT_FALSE(menu()->musicToggle->isEnabled());
    EXPECT_FALSE(LumoCrossAdsSide::isVisible(menu()));
    EXPECT_EQ(menu()->announcementPanel->getOpacity(), 255);

    h.tap(GAMES);
    EXPECT_EQ(menu()->activePanel, SceneMenu::MAIN_SCREEN)
        << "the menu's own touches are off while it is shown";
    BuildSettings::set(BuildSettings::Key::AppStoreUrl, "http://store.test");
    // Taking the offset away from the tap gives the panel centre: 684 - 90 = 594 and 128 + 320 =
    // 448.
    h.tap({684, 128}); // the download button: (90, -320) from the panel menu at the panel centre
    ASSERT_EQ(h.openedUrls().size(), 1u);
    EXPECT_EQ(h.openedUrls()[0], "http://store.test/store/apps/details?id=com.lumostudio.kivoworld")
        << "the setting holds the store's address alone";
    EXPECT_TRUE(menu()->isAnnouncementShown());

    h.pressBack();
    EXPECT_FALSE(menu()->isAnnouncementShown());
    EXPECT_TRUE(h.logged("LUMOLOG | SHOW DIALOG 6"));
    h.advance(1);
    EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_CLOSED) << "that Back opened no exit dialog";
    EXPECT_EQ(menu()->announcementPanel->getOpacity(), 0);

    // On a first start SetUp leaves the key alone, so it is the value stored by the first opening
    // that keeps the announcement away.
    SetUp(); // the next start: never again
    EXPECT_FALSE(menu()->isAnnouncementShown());
}

TEST_F(SceneMenuExitDialogTest, TheAnnouncementButtonWhileLockedOnlyRecordsThatItWasSeen) {
    // The fixture stored false, so the key is put back to see the button clear it.
    UserDefault::getInstance()->setBoolForKey("FirstLumoDialogUpdate", true);
    menu()->inputLocked = true;
    h.tap(ANNOUNCE);
    EXPECT_FALSE(menu()->isAnnouncementShown());
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("FirstLumoDialogUpdate", true));
    // Unlocked, the same button opens the announcement, and a second tap on it closes it again.
    menu()->inputLocked = false;
    h.tap(ANNOUNCE);
    EXPECT_TRUE(menu()->isAnnouncementShown());
    h.tap(STORE);
    h.frames(1);
    EXPECT_FALSE(tookRoad("SceneTokoLumo")) << "the store does nothing while it is shown";
    h.tap(ANNOUNCE);
    EXPECT_FALSE(menu()->isAnnouncementShown());
}
