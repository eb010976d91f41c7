/*
 * Shows how a game went and leads on to a replay or the menu. The results are read from GlobalVar,
 * so they must be set before the scene is built. playOpening pops the gold stars one after
 * another, and the last one calls showFinal, which brings in the verdict and the buttons. A button
 * or the back key takes the leave latch, sets leaveTarget and runs playClosing, which passes
 * through the advert step to afterClosing. leaveTarget is a game's number, or 0 for the menu.
 */
#include "screens/games/SceneResult.h"

#include "actions/Actions.h"
#include "ads/LumoAds.h"
#include "ads/LumoCrossAdsInterstitial.h"
#include "base/Log.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "screens/games/GameValues.h"
#include "screens/shell/SceneMenu.h"

#include <cstdio>
#include <string>

using namespace engine;
using namespace engine::actions;

namespace {
const char* const EFFECTS[] = {"sfx/star",    "sfx/starall", "sfx/result1", "sfx/result2",
                               "sfx/result3", "sfx/result4", "sfx/result5"};
const Vec2 STAR_PLACES[5] = {{458, 289}, {558, 289}, {658, 289}, {758, 289}, {858, 289}};

// The format must hold exactly one %d: "ButtonPermainan%d.png" with 3 gives
// "ButtonPermainan3.png". Names beyond 63 characters are cut.
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}
} // namespace

RefPtr<Scene> SceneResult::scene() {
    return ScreenFrame::createScene<SceneResult>();
}

bool SceneResult::init() {
    // On failure init stops before any node is built.
    if (!ScreenFrame::setUpHead(this, {.analyticsName = "SceneResult", .usesLatch = true})) return false;
    buildNodes();
    busy = false;
    leaveTarget = 0;
    playOpening();
    return true;
}

void SceneResult::buildNodes() {
    background = ScreenFrame::addSprite(this, "BackgroundNotif.jpg", {512, 384});
    dialogBox = ScreenFrame::addSprite(this, "ResultsDialogBox.png", {512, 414});
    title = ScreenFrame::addSprite(this, "ResultsTitle.png", {512, 678});
    // All four pictures share one place; playOpening hides them and shows the one for the game
    // played, or none if resultsGame is not 1 to 4.
    for (int i = 0; i < 4; ++i)
        gamePictures[i] = ScreenFrame::addSprite(this, numbered("ButtonPermainan%d.png", i + 1), {238, 384});
    scorePanel = ScreenFrame::addSprite(this, "ResultsPanelSkordanBintang.png", {658, 488});
    starPanel = ScreenFrame::addSprite(this, "ResultsPanelSkordanBintang.png", {658, 282});
    for (int i = 0; i < 5; ++i)
        greyStars[i] = ScreenFrame::addSprite(this, "ResultsBintangAbu.png", STAR_PLACES[i]);
    for (int i = 0; i < 5; ++i) {
        goldStars[i] = ScreenFrame::addSprite(this, "ResultsBintangGold.png", STAR_PLACES[i]);
        goldStars[i]->setScale(0);
    }
    replayButton = ScreenFrame::addSprite(this, "ResultsButtonMainLagi.png", {960, 690});
    replayButton->setScale(0);
    menuButton = ScreenFrame::addSprite(this, "ResultsButtonMenu.png", {65, 690});
    menuButton->setScale(0);
    for (int i = 0; i < 5; ++i) {
        verdicts[i] = ScreenFrame::addSprite(this, numbered("ResultsHasil%d.png", i + 1), {658, 488});
        verdicts[i]->setScale(0);
    }
    auto label = LumoRes::createLabelTTF(std::to_string(GlobalVar::resultsScore), "fonts/MarkerFelt.ttf", 55,
                                         Size(120, 96), TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->setTextColor(Color4B(0, 0, 0, 255));
    label->setPosition(658, 488);
    // The number and the verdict pictures share a place on the panel. Type 0 shows the verdict,
    // any other type the number.
    label->setVisible(GlobalVar::resultsType != 0);
    scoreLabel = label.get();
    addChild(label, 0);
}

void SceneResult::playOpening() {
    // afterClosing unloads the same list, so an effect added to EFFECTS is both loaded and
    // released.
    for (const char* effect : EFFECTS)
        LumoAudio::preloadEffect(effect);
    for (Sprite* picture : gamePictures)
        picture->setVisible(false);
    if (GlobalVar::resultsGame >= 1 && GlobalVar::resultsGame <= 4)
        gamePictures[GlobalVar::resultsGame - 1]->setVisible(true);
    for (Sprite* star : goldStars)
        star->setScale(0);
    replayButton->setScale(0);
    menuButton->setScale(0);

    int stars = GlobalVar::resultsStar;
    // Without stars there is no last star to call showFinal, so it is called here; otherwise the
    // buttons would never appear. A count of 0 is normal and is not logged.
    if (stars < 1 || stars > 5) {
        if (stars != 0) log::printf(LogPriority::Warn, "SceneResult", "%d stars: showing none", stars);
        showFinal();
        return;
    }
    LumoAudio::playEffect("sfx/applause", false);
    for (int k = 1; k <= stars; ++k) {
        bool last = k == stars;
        bool all = k == 5;
        auto sound = CallFunc::create([this, all] { all ? sStarAll() : sStar(); });
        auto grow = backOut(ScaleTo::create(0.5f, 1));
        // Star k waits 1 + 0.5 x (k - 1) seconds and then grows for 0.5, so each starts as the one
        // before it is done. With three stars the last starts at 2 seconds and showFinal follows
        // at 2.5.
        auto delay = DelayTime::create(1 + 0.5f * (k - 1));
        // Only the last star carries the call, so showFinal runs once.
        if (last)
            goldStars[k - 1]->runAction(
                Sequence::create(delay, sound, grow, CallFunc::create([this] { showFinal(); })));
        else
            goldStars[k - 1]->runAction(Sequence::create(delay, sound, grow));
    }
}

void SceneResult::showFinal() {
    int n = GlobalVar::resultsStar;
    // Checked again because playOpening also comes here with no stars or a count out of range;
    // then only the buttons grow.
    if (n >= 1 && n <= 5) {
        LumoAudio::playEffect(numbered("sfx/result%d", n), false);
        if (GlobalVar::resultsType == 0) verdicts[n - 1]->runAction(backOut(ScaleTo::create(0.5f, 0.7f)));
    }
    replayButton->runAction(ScaleTo::create(0.5f, 1));
    menuButton->runAction(ScaleTo::create(0.5f, 1));
}

void SceneResult::sStar() {
    LumoAudio::playEffect("sfx/star", false);
}

void SceneResult::sStarAll() {
    LumoAudio::playEffect("sfx/starall", false);
}

SceneResult::Press SceneResult::pressButton(Sprite* button, int target, const Vec2& at) {
    // The buttons grow from 0 to 1, so a scale of exactly 1 means that showFinal has finished
    // bringing this one in. Until then a tap on it counts as a miss.
    if (!button->getBoundingBox().containsPoint(at) || button->getScale() != 1.f) return Press::MISSED;
    // Taken before leaveTarget is set, so a second press during the bounce cannot change where the
    // screen goes.
    if (!ScreenFrame::takeLeaveLatch()) return Press::LATCH_TAKEN;
    LumoAudio::playEffect("sfx/touch", false);
    leaveTarget = target;
    button->runAction(ScreenFrame::bounce([this] { playClosing(); }, false));
    return Press::LEAVING;
}

bool SceneResult::onTouchBegan(Touch* touch, Event*) {
    if (busy) return false;
    Vec2 at = touch->getLocation();
    // A button still growing is missed, and the tap is tried on the other one.
    Press press = pressButton(replayButton, GlobalVar::resultsGame, at);
    if (press == Press::MISSED) press = pressButton(menuButton, 0, at);
    // A tap that misses both buttons is still claimed; only one that finds the latch taken is not.
    return press != Press::LATCH_TAKEN;
}

void SceneResult::onKeyPressed(KeyCode code, Event*) {
    // The key is tested first, so that another key does not use up the latch. Neither busy nor the
    // buttons' size is looked at, so the back key also works while the stars are still appearing.
    if (!ScreenFrame::isBackKey(code) || !ScreenFrame::takeLeaveLatch()) return;
    LumoAudio::playEffect("sfx/touch", false);
    leaveTarget = 0;
    playClosing();
}

void SceneResult::playClosing() {
    // Shuts out touches while an advert may be showing.
    busy = true;
    // This branch also runs when neither advert is ready, and it goes on to afterClosing without
    // waiting. The cross advert is used only when it alone is ready, and then the change of scene
    // waits for its callback.
    if (LumoAds::isInterstitialReady() || !LumoCrossAdsInterstitial::isLoaded()) {
        LumoAds::showInterstitial(true);
        afterClosing();
        return;
    }
    LumoCrossAdsInterstitial::showInterstitial([this](Ref*) { afterClosing(); });
}

void SceneResult::afterClosing() {
    for (const char* effect : EFFECTS)
        LumoAudio::unloadEffect(effect);
    // The menu is the default, so 0 needs no case of its own and a number outside the games ends
    // there too, with a warning.
    RefPtr<Scene> (*next)() = &SceneMenu::scene;
    if (leaveTarget >= 1 && leaveTarget <= GameValues::GAME_COUNT)
        next = GameValues::of(leaveTarget).scene;
    else if (leaveTarget != 0)
        log::printf(LogPriority::Warn, "SceneResult", "no game %d to replay; going to the menu", leaveTarget);
    // The next scene is built only here, after the effects have been unloaded.
    ScreenFrame::replaceWithFade(next(), 1);
}
