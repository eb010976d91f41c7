/*
 * Plays the menu as a child would and checks its entrance, the game and page pickers, the music
 * switch and the roads to other screens. Taps go through the harness, and the simulated clock is
 * moved past each animation before the next step. A choice does not leave at once: it clears the
 * latch CustomVar::isReplacable, shows half a second of press feedback and then changes the scene.
 * Most loops call SetUp again for a fresh menu, and menu() looks the screen up anew, so no pointer
 * to an older menu may be kept across that call.
 */
#include "src/screens/shell/MenuFixture.h"

#include "ads/LumoCrossAdsSide.h"
#include "ads/NativeAds.h"
#include "common/LumoAudio.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "platform/AudioEngine.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"

using namespace engine;
using namespace menutest;

namespace {
class SceneMenuPanelsTest : public MenuTest {};

// Skips the fixture's wait, so the test sees the menu while input is still locked.
class SceneMenuEntranceTest : public MenuTest {
    bool waitForEntrance() const override { return false; }
};
} // namespace

TEST_F(SceneMenuEntranceTest, InputIsLockedForTheFirstHalfSecondThenTheTitleAnimates) {
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->inputLocked);
    h.tap(GAMES);
    h.pressBack();
    h.advance(0.45);
    EXPECT_TRUE(menu()->inputLocked);
    EXPECT_EQ(menu()->activePanel, SceneMenu::MAIN_SCREEN) << "a tap while locked opens nothing";
    EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_CLOSED) << "nor does the Back key";
    // The two reads, after 0.45 s and 0.55 s, bracket the moment the lock opens at half a second.
    h.advance(0.1);
    EXPECT_FALSE(menu()->inputLocked);
    EXPECT_FALSE(menu()->titleIdle) << "the entrance ends in the title animation";
    EXPECT_EQ(played("sfx/title"), 1);
    h.advance(1.0);
    EXPECT_NEAR(menu()->buttonParents->getPositionX(), 975, 0.5) << "slid in by 1 s";
}

TEST_F(SceneMenuPanelsTest, EachPickerOpensFromItsButtonAndClosesFromItsCloseButton) {
    struct Case {
        Vec2 button;
        SceneMenu::Panel panel;
        // A pointer to member, so that one loop can follow the sliding root of either picker.
        Sprite* SceneMenu::*root;
        int headingSounds; // "sfx/title_pilih_bermain" as it opens
    };
    for (const Case& c : {Case{GAMES, SceneMenu::GAME_PICKER, &SceneMenu::gameRoot, 1},
                          Case{STORY, SceneMenu::PAGE_PICKER, &SceneMenu::pageRoot, 0}}) {
        SCOPED_TRACE(c.panel);
        Sprite* root = menu()->*c.root;
        // The sound count may include earlier rounds, so the difference is compared.
        const int headingBefore = played("sfx/title_pilih_bermain");
        h.tap(c.button);
        EXPECT_EQ(menu()->activePanel, c.panel);
        EXPECT_EQ(played("sfx/title_pilih_bermain") - headingBefore, c.headingSounds);
        EXPECT_TRUE(menu()->pickerOpened);
        EXPECT_FALSE(menu()->menuButtons->isEnabled());
        EXPECT_FALSE(LumoCrossAdsSide::isVisible(menu()));
        // Waits out the slide to the middle. The close button is tapped after it, and the way back
        // is allowed 0.85 s.
        h.advance(1.05);
        EXPECT_NEAR(root->getPositionY(), 384, 0.5);
        h.tap(PICKER_CLOSE);
        EXPECT_EQ(menu()->activePanel, SceneMenu::MAIN_SCREEN);
        EXPECT_FALSE(menu()->pickerOpened);
        EXPECT_TRUE(menu()->menuButtons->isEnabled());
        EXPECT_TRUE(LumoCrossAdsSide::isVisible(menu()));
        h.advance(0.85);
        EXPECT_NEAR(root->getPositionY(), 1152, 0.5);
    }
}

TEST_F(SceneMenuPanelsTest, TheEndOfTheTouchAloneDecidesWhichPickerOpens) {
    h.touchDown(STORY);
    h.touchUp(GAMES);
    EXPECT_EQ(menu()->activePanel, SceneMenu::GAME_PICKER);
    // The touch began on the story button, yet its picker did not open and the chosen page is
    // untouched.
    EXPECT_EQ(menu()->chosenPage, 0);

    SetUp(); // a fresh menu
    h.touchDown(GAMES);
    h.touchUp(EMPTY);
    EXPECT_EQ(menu()->activePanel, SceneMenu::MAIN_SCREEN) << "released outside both buttons";
    // No button took the lift, so the mark set by the touch down stays.
    EXPECT_TRUE(menu()->buttonPressed);
}

// A touch the platform takes away (a call, a dialog) ends where the finger was, as a lift there does.
TEST_F(SceneMenuPanelsTest, ACancelledTouchEndsAsALiftWhereTheFingerWas) {
    h.touchDown(STORY);
    h.touchMove(GAMES);
    // The cancel carries no position of its own, so the last move decides: the touch ends on the
    // games button.
    h.touchCancel();
    EXPECT_EQ(menu()->activePanel, SceneMenu::GAME_PICKER);
    EXPECT_FALSE(menu()->buttonPressed);
}

TEST_F(SceneMenuPanelsTest, ChoosingAGameWritesTheResultsStateAndLeavesAfterHalfASecond) {
    // The games put up the text ad, whose offline entry the app's start-up gives.
    NativeAds::setOfflineData("Pupi Quest", "Petualangan seru bersama Pupi!", "com.lumostudio.pupiquest",
                              "native_data/icon.png");
    // The results display type by game: the first three show the verdict, the fourth the score.
    const int types[4] = {0, 0, 0, 1};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        // The first round uses the menu the fixture has already opened.
        if (n > 0) SetUp();
        h.tap(GAMES);
        h.advance(1.05);
        h.tap(gameButton(n));
        EXPECT_EQ(menu()->chosenGame, n);
        EXPECT_FALSE(CustomVar::isReplacable);
        h.advance(0.15);
        EXPECT_NEAR(menu()->gameButtons[n]->getScale(), 1.45, 0.02) << "the larger press feedback";
        // Still the value from SetUp: the results state is written when the menu leaves, not at
        // the tap.
        EXPECT_EQ(GlobalVar::resultsGame, -1);
        h.advance(0.4);
        EXPECT_EQ(GlobalVar::resultsType, types[n]);
        // Buttons count from 0 and games from 1. In all 0.15 + 0.4 = 0.55 s have passed, just over
        // the half second of feedback.
        EXPECT_EQ(GlobalVar::resultsGame, n + 1);
        // The menu's music stops; a game that is built starts its own as it opens.
        EXPECT_FALSE(h.sounds("stopMusic").empty());
        const char* screens[4] = {"SceneGameHitungBenda", "SceneGameTepatCepat", "SceneGamePecahan",
                                  "SceneGameLabirin"};
        EXPECT_TRUE(tookRoad(screens[n]));
    }
    NativeAds::resetState();
}

TEST_F(SceneMenuPanelsTest, AGameButtonPressedWithTheLatchClearedStartsNothing) {
    h.tap(GAMES);
    h.advance(1.05);
    // A cleared latch means a scene change is already claimed, so the button may neither write the
    // results state nor leave. The picker stays open.
    CustomVar::isReplacable = false;
    h.tap(gameButton(2));
    h.advance(1);
    EXPECT_EQ(GlobalVar::resultsGame, -1);
    EXPECT_EQ(menu()->activePanel, SceneMenu::GAME_PICKER);
}

TEST_F(SceneMenuPanelsTest, TheReadingModesWriteAllThreeSwitchesBeforeTheLeave) {
    struct Case {
        Vec2 button;
        bool autoPlay, playVoice, showNaration;
    };
    for (const Case& c : {Case{AUTOMATIC, true, true, false}, Case{READ_ALONE, false, true, true}}) {
        SCOPED_TRACE(c.autoPlay);
        SetUp();
        h.tap(STORY);
        h.advance(1.05);
        h.tap({792, 385}); // the sixth page
        // Pages are chosen by index from 0, so index 5 leads to "SceneRead06".
        EXPECT_EQ(menu()->chosenPage, 5);
        h.tap(c.button);
        // The switches are read straight after the tap, before the clock moves: they must be set
        // before the reading screen is built.
        EXPECT_EQ(CustomVar::autoPlay, c.autoPlay);
        EXPECT_EQ(CustomVar::playVoice, c.playVoice);
        EXPECT_EQ(CustomVar::showNaration, c.showNaration);
        EXPECT_FALSE(CustomVar::isReplacable);
        EXPECT_EQ(menu()->leaveTarget, 1);
        h.advance(0.55);
        EXPECT_TRUE(tookRoad("SceneRead06"));
    }
}

// In the half second before a choice leaves, the picker can be closed and the store tapped: the menu is
// then on its way out, and the choice's leave still wins. The screen it builds is not leaving: it opens
// with its own music and voice.
TEST_F(SceneMenuPanelsTest, AChoiceLeavingAfterTheStoreTapOpensWithItsOwnSounds) {
    struct Case {
        const char* what;
        Vec2 picker, choice;
        bool closeByBack;
        const char* screen;
        const char* music;
        const char* voice; // null: none at the opening
    } cases[] = {
        {"the quiz, picker closed by Back", GAMES, gameButton(1), true, "SceneGameTepatCepat",
         "sfx/theme_play", "sfx/title_menebak_alat_musik"},
        {"page one, picker closed by its button", STORY, AUTOMATIC, false, "SceneRead01", "sfx/Shared/BS1",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        h.tap(c.picker);
        h.advance(1.05);
        h.tap(c.choice);
        // Music records from before the choice, such as the menu's theme, are left out by this
        // time.
        const double chosen = h.now();
        h.advance(0.1);
        c.closeByBack ? h.pressBack() : h.tap(PICKER_CLOSE);
        // The store button does nothing while a picker is open, so the next tap counts only if the
        // picker has really closed.
        ASSERT_EQ(menu()->activePanel, SceneMenu::MAIN_SCREEN);
        h.advance(0.2); // the store's fade of 0.25 s still runs when the choice leaves
        h.tap(STORE);
        h.frames(1);
        ASSERT_EQ(incomingClass(), "SceneTokoLumo");
        // The choice was made 0.1 + 0.2 s and one frame before this step; another 0.2 s brings it
        // one frame past its half second, while the store's fade is still running.
        h.advance(0.2); // past the choice's half second
        ASSERT_EQ(incomingClass(), c.screen) << "the choice's leave wins";
        std::vector<std::string> music;
        for (auto& e : h.sounds("playMusic"))
            if (e.time >= chosen) music.push_back(e.file);
        // Comparing the whole list also shows that the new screen starts its music once and that
        // no other music starts after the choice.
        EXPECT_EQ(music, std::vector<std::string>{std::string(c.music) + ".ogg"});
        if (c.voice) {
            EXPECT_EQ(played(c.voice), 1);
        }
    }
}

TEST_F(SceneMenuPanelsTest, ThumbnailsMoveTheSelectionAndTheGlows) {
    h.tap(STORY);
    h.advance(1.05);
    // The eighth thumbnail, index 7. Both glows jump to it at once, while its own scale is read
    // after half a second, when its animation has settled.
    h.tap({692, 225});
    EXPECT_EQ(menu()->chosenPage, 7);
    EXPECT_EQ(menu()->glow1->getPosition(), Vec2(692, 225));
    EXPECT_EQ(menu()->glow2->getPosition(), Vec2(692, 225));
    EXPECT_FLOAT_EQ(menu()->thumbnails[0]->getScale(), 0.9f);
    h.advance(0.5);
    EXPECT_NEAR(menu()->thumbnails[7]->getScale(), 0.75, 0.01);
}

TEST_F(SceneMenuPanelsTest, TheMusicSwitchPersistsAndStartsOrStopsTheTheme) {
    h.tap(MUSIC);
    // Index 1 is the off position.
    EXPECT_EQ(menu()->musicToggle->getSelectedIndex(), 1u);
    // The default is the opposite of the expected value here and after the next tap, so a missing
    // entry would fail the check.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("MUSIC", true));
    EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying());
    h.tap(MUSIC);
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("MUSIC", false));
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying()) << "switching on starts the theme at once";
    h.tap(MUSIC);
    EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying()) << "switching off stops the theme";

    SetUp(); // a new menu shows the switch off
    EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(menu()->musicToggle->getSelectedIndex(), 1u);
}

TEST_F(SceneMenuPanelsTest, TheMenuOfButtonsIsDeadWhileAPickerIsOpen) {
    h.tap(STORY);
    h.advance(1.05);
    const bool music = UserDefault::getInstance()->getBoolForKey("MUSIC", true);
    h.tap(MUSIC);
    h.tap(ANNOUNCE);
    // Called directly because a tap could not test it: the store at (949, 703) and the picker's
    // close button at (970, 714) almost coincide, and the picker would take the touch.
    menu()->storeButtonCallback(nullptr); // its place lies under the picker's close button
    h.frames(1);
    EXPECT_EQ(UserDefault::getInstance()->getBoolForKey("MUSIC", true), music);
    EXPECT_FALSE(tookRoad("SceneTokoLumo"));
    EXPECT_FALSE(menu()->isAnnouncementShown());
}

TEST_F(SceneMenuPanelsTest, ParentsAndStoreRoadsLockInput) {
    h.tap(STORE);
    EXPECT_TRUE(menu()->inputLocked);
    h.frames(1); // the scene change takes effect in the next frame
    EXPECT_TRUE(tookRoad("SceneTokoLumo"));

    SetUp();
    h.tap(PARENTS);
    EXPECT_TRUE(menu()->inputLocked);
    EXPECT_FALSE(CustomVar::isReplacable);
    // The parents' road has half a second of press feedback before it leaves, unlike the store,
    // which needs one frame.
    h.advance(0.55);
    EXPECT_TRUE(tookRoad("ScenePersetujuan"));

    SetUp();
    // With the latch already cleared the parents button must not lock the menu, or it would stay
    // locked with no leave to follow.
    CustomVar::isReplacable = false;
    h.tap(PARENTS);
    EXPECT_FALSE(menu()->inputLocked) << "not claimed without the latch";
}

TEST_F(SceneMenuPanelsTest, BackKeyClosesAnOpenPicker) {
    for (Vec2 button : {GAMES, STORY}) {
        h.tap(button);
        h.advance(1.05);
        // Set by hand to a known value, so that a fade or reset started by Back would show in the
        // last check.
        menu()->buttonOtomatis->setOpacity(255);
        h.pressBack();
        EXPECT_EQ(menu()->activePanel, SceneMenu::MAIN_SCREEN);
        EXPECT_FALSE(menu()->pickerOpened);
        EXPECT_TRUE(menu()->titleIdle);
        h.advance(0.85);
        EXPECT_EQ(menu()->buttonOtomatis->getOpacity(), 255) << "Back leaves the reading modes as they are";
    }
}

TEST_F(SceneMenuPanelsTest, TheParentsButtonOpensTheGateAfterItsPressFeedbackWithTheMusicGoingOn) {
    LumoAudio::playMainTheme();
    // Counted before the tap, because stops from the fixture's opening may already be on record.
    const size_t stops = h.sounds("stopAllEffects").size();
    h.tap(PARENTS);
    EXPECT_EQ(h.sounds("stopAllEffects").size(), stops + 1) << "effects stopped at the tap";
    EXPECT_EQ(played("sfx/touch"), 1);
    // Two frames short of the half second, then four frames on: the fade must start within that
    // narrow gap.
    h.advance(0.5 - 2.0 / 60);
    EXPECT_FALSE(Director::getInstance()->isInTransition()) << "the press feedback first";
    h.advance(4.0 / 60);
    auto* fade = dynamic_cast<TransitionFade*>(h.runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_DOUBLE_EQ(fade->duration(), 0.5);
    EXPECT_EQ(incomingClass(), "ScenePersetujuan");
    h.advance(0.55);
    EXPECT_EQ(h.screenClass(), "ScenePersetujuan");
    // The theme plays on through the fade into the gate, and no stop was asked for at any point.
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
    EXPECT_TRUE(h.sounds("stopMusic").empty());
}
