/*
 * Runs a timed game from its opening to the screen that follows, with positions, times and rules
 * taken from game. init builds the nodes, then playOpening resets score and time and starts the
 * opening sequence. updateTimer takes off a second through countDown and calls timeOut when that
 * reports the end. Leaving for home and running out of time both end in afterClosing, which goes
 * to the menu or the results as closeTarget says. busy holds back answers, and closed lets the
 * close happen once.
 */
#include "screens/games/GameFrame.h"

#include "actions/Actions.h"
#include "ads/NativeAds.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "director/Touch.h"
#include "director/TransitionScene.h"
#include "scene/Label.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"
#include "screens/games/SceneResult.h"
#include "screens/shell/SceneMenu.h"

using namespace engine;

namespace {
constexpr const char* CLOCK_KEY = "clock";
constexpr float LABEL_SIZE = 40;
const Size LABEL_BOX{120, 96};
constexpr Color4B BLACK_TEXT{0, 0, 0, 255};

RefPtr<Label> panelLabel(const char* font, const std::string& text, TextHAlignment alignment, Vec2 at) {
    auto label =
        LumoRes::createLabelTTF(text, font, LABEL_SIZE, LABEL_BOX, alignment, TextVAlignment::CENTER);
    label->setTextColor(BLACK_TEXT);
    label->setPosition(at);
    return label;
}

RefPtr<Scene> withResultsTransition(const GameValues::Game& game, const RefPtr<Scene>& next) {
    using GameValues::ResultsTransition;
    switch (game.toResults) {
    case ResultsTransition::FADE_UP:
        return TransitionFadeUp::create(game.toResultsSeconds, next);
    case ResultsTransition::FADE_BOTTOM_LEFT:
        return TransitionFadeBL::create(game.toResultsSeconds, next);
    case ResultsTransition::FADE_DOWN:
        break;
    }
    return TransitionFadeDown::create(game.toResultsSeconds, next);
}
} // namespace

bool GameFrame::init() {
    if (!ScreenFrame::setUpHead(this, {.analyticsName = game.analyticsName, .usesLatch = true})) return false;
    buildGameNodes();
    buildPanels();
    buildHomeButton();
    buildTopNodes();
    busy = false;
    closeTarget = CLOSE_HOME;
    playOpening();
    return true;
}

void GameFrame::buildPanels() {
    scorePanel = ScreenFrame::addSprite(this, "PanelScore.png", game.scorePanel, game.panelZ);
    timerPanel = ScreenFrame::addSprite(this, "PanelTimer.png", game.timerPanel, game.panelZ);
    // The full length reads as minutes whatever the game's format: "01:00", "02:00".
    auto timer = panelLabel(
        game.labelFont, GameValues::timerText(GameValues::TimerFormat::MINUTES_AND_SECONDS, game.clockLength),
        TextHAlignment::LEFT, {135, 30});
    auto points = panelLabel(game.labelFont, "0000", TextHAlignment::RIGHT, {115, 30});
    // These are bare pointers: the panels own the labels once they are added, and the pointers are
    // good for as long as the panels keep them.
    timerLabel = timer.get();
    scoreLabel = points.get();
    timerPanel->addChild(timer);
    scorePanel->addChild(points);
}

void GameFrame::buildHomeButton() {
    auto button = MenuItemSprite::create(LumoRes::createSprite("ButtonHome.png"),
                                         LumoRes::createSprite("ButtonHome.png"),
                                         [this](Ref* sender) { homeButtonPressed(sender); });
    button->setPosition(game.homeButton);
    homeButton = button.get();
    auto menu = Menu::create(button);
    menu->setPosition(0, 0);
    homeMenu = menu.get();
    addChild(menu, 1);
}

void GameFrame::playOpening() {
    NativeAds::createTextAds(this, Vec2(512, 50), "fonts/Arial.ttf", 35, Color3B{0, 0, 0},
                             Color3B{100, 100, 255}, 10);
    if (LumoAudio::isMusicEnabled()) LumoAudio::playBackgroundMusic("sfx/theme_play", true);
    LumoAudio::playEffect(game.titleVoice, false);
    score = 0;
    timeLeft = game.clockLength;
    busy = game.busyAtOpening;
    runStartSequence();
}

void GameFrame::startClock() {
    // stopClock and isClockRunning find the schedule by this key. The interval is one second, the
    // amount countDown takes off.
    schedule([this](float dt) { clockTick(dt); }, 1, CLOCK_KEY);
}

void GameFrame::stopClock() {
    unschedule(CLOCK_KEY);
}

bool GameFrame::isClockRunning() const {
    return isScheduled(CLOCK_KEY);
}

// Returns whether time is up under the game's rule. From timeLeft 1, t is 0: AT_ZERO and
// AT_OR_BELOW_ZERO report the end, while BELOW_ZERO waits for the next call, where t is -1. The
// stored time stops at 0, so the label shows no negative time.
bool GameFrame::countDown() {
    int t = timeLeft - 1;
    if (t >= 0 && t <= game.tickFrom) LumoAudio::playEffect("sfx/timetick", false);
    timeLeft = t < 0 ? 0 : t;
    timerLabel->setString(GameValues::timerText(game.timerFormat, timeLeft));
    switch (game.timeOut) {
    case GameValues::TimeOut::AT_ZERO:
        return t == 0;
    case GameValues::TimeOut::BELOW_ZERO:
        return t < 0;
    case GameValues::TimeOut::AT_OR_BELOW_ZERO:
        return t <= 0;
    }
    return false;
}

void GameFrame::updateTimer(float) {
    if (countDown()) timeOut();
}

void GameFrame::timeOut() {
    // Stopped first, so that no further tick reports a second time-out during the closing delay.
    stopClock();
    if (game.resultsAtTimeOut) {
        busy = true;
        // This is an early copy; afterClosing writes the results again, so points added during the
        // delay still count.
        writeResults();
    }
    // The last write before afterClosing decides: a home press accepted during the delay sets
    // CLOSE_HOME, and the game then goes to the menu.
    closeTarget = CLOSE_TIME_OUT;
    if (game.closeDelay <= 0) {
        afterClosing();
        return;
    }
    runAction(
        Sequence::create(DelayTime::create(game.closeDelay), CallFunc::create([this] { afterClosing(); })));
}

void GameFrame::defaultButtonCallback(Ref* sender) {
    LumoAudio::playEffect("sfx/touch", false);
    // The tests run left to right, so another sender or a closed game does not use up the latch.
    if (sender != homeButton || closed || !ScreenFrame::takeLeaveLatch()) return;
    leaveHome();
}

void GameFrame::leaveHome() {
    closeTarget = CLOSE_HOME;
    homeButton->runAction(ScreenFrame::bounce([this] { afterClosing(); }, false));
}

void GameFrame::onKeyPressed(KeyCode code, Event*) {
    if (ScreenFrame::isBackKey(code)) homeButtonPressed(homeButton);
}

void GameFrame::addScore(int points) {
    score += points;
    if (score < 0) score = 0;
    updateScoreLabel();
}

void GameFrame::answeredRight(std::function<void()> nextQuestion) {
    // busy stays set through the 1.5 s wait and is not cleared here; nextQuestion has to do that
    // before answers are taken again.
    busy = true;
    LumoAudio::playEffect("sfx/true" + std::to_string(GlobalVar::getRandom(1, 4)), false);
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create(std::move(nextQuestion))));
    addScore(10);
}

void GameFrame::answeredWrong(std::function<void()> unfreeze) {
    busy = true;
    runAction(Sequence::create(DelayTime::create(0.6f), CallFunc::create(std::move(unfreeze))));
    LumoAudio::playEffect("sfx/wrong", false);
    addScore(-2);
}

bool GameFrame::answerTouchOnTargets(const Touch* touch, Sprite* const (&targets)[3],
                                     const std::function<void(int)>& answerWith) {
    // The result tells whether the touch is accepted: false while busy, otherwise true even when
    // it hits no target. Answers are numbered from 1. The boxes are tested against the touch
    // location without conversion, so both must use the same coordinates.
    if (busy) return false;
    Vec2 at = touch->getLocation();
    if (targets[0]->getBoundingBox().containsPoint(at))
        answerWith(1);
    else if (targets[1]->getBoundingBox().containsPoint(at))
        answerWith(2);
    // Not an else, on purpose: both games test the third target even after another has answered, so a
    // finger where the third overlaps another answers twice.
    if (targets[2]->getBoundingBox().containsPoint(at)) answerWith(3);
    return true;
}

// chosen is tested first, so a chosen sprite pulses whatever right says. With right set, the
// others shrink to nothing and stay so; without it they shrink and come back to restScale. Each
// path takes 0.5 s, which fits in the 0.6 s wait of answeredWrong.
void GameFrame::animateAnswerTarget(Sprite* sprite, bool chosen, bool right, float restScale) {
    if (chosen)
        sprite->runAction(Sequence::create(ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.3f, restScale)));
    else if (right)
        sprite->runAction(actions::backIn(ScaleTo::create(0.5f, 0)));
    else
        sprite->runAction(Sequence::create(ScaleTo::create(0.2f, 0), ScaleTo::create(0.3f, restScale)));
}

void GameFrame::updateScoreLabel() {
    scoreLabel->setString(GameValues::scoreText(game.scoreFormat, score));
}

void GameFrame::writeResults() const {
    GlobalVar::resultsGame = game.number;
    GlobalVar::resultsScore = score;
    GlobalVar::resultsStar = GameValues::starsFor(game, score);
    GlobalVar::resultsType = 1;
}

void GameFrame::afterClosing() {
    // The home bounce and the time-out delay can both arrive here; the first one wins.
    if (closed) return;
    closed = true;
    // Clearing comes before the next scene is built, because that scene's set-up may start sounds
    // of its own, which these calls would cut off.
    NativeAds::removeAds();
    LumoAudio::stopAllEffects();
    LumoAudio::stopBackgroundMusic();
    if (game.stopsActionsOnLeave) stopAllActions();
    // The old screen goes on running under the transition: its clock must not reach a time-out there,
    // nor a pending voice start over the next screen.
    unscheduleAllCallbacks();
    auto* director = Director::getInstance();
    if (closeTarget == CLOSE_HOME) {
        if (game.fadeToMenu)
            ScreenFrame::replaceWithFade(SceneMenu::scene(), 1);
        else if (RefPtr<Scene> menu = SceneMenu::scene())
            director->replaceScene(menu);
        return;
    }
    // The ring comes after stopAllEffects, which would cut it, and before replaceScene, since
    // LumoAudio drops sounds asked for by a leaving screen.
    LumoAudio::playEffect("sfx/timering", false);
    writeResults();
    if (RefPtr<Scene> results = SceneResult::scene())
        director->replaceScene(withResultsTransition(game, results));
}
