/*
 * Shows the ending page and leaves it for the menu. init builds the picture tree and starts a tune
 * and an 11 s timer; afterOpening then either closes the page, in automatic reading, or starts the
 * theme and a loop in which the two characters speak in turn. Touches can make them speak sooner,
 * and an idle flag for each keeps its speech from overlapping itself. The timer, the close button
 * and the back key all end in closeScene, which acts once.
 */
#include "screens/story/SceneTamat.h"

#include "screens/story/StoryFrame.h"

#include "actions/Actions.h"
#include "ads/LumoAds.h"
#include "common/CustomVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "screens/shell/SceneMenu.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr float SPEAKING_SECONDS = 1.2f;
constexpr float FADE_SECONDS = 0.25f;
const char* const MORAL_TEXT =
    "Ada saatnya untuk bekerja\ndan ada saatnya untuk bermain.\n\nSiapa yang bekerja "
    "dengan keras,\nmaka ia akan memetik hasilnya.";

// A null node holds no point, so a touch on a missing sprite falls through to the next test.
bool holds(const Node* node, const Vec2& at) {
    return node && node->getBoundingBox().containsPoint(at);
}
} // namespace

RefPtr<Scene> SceneTamat::scene() {
    return ScreenFrame::createScene<SceneTamat>();
}

bool SceneTamat::init() {
    const char* name = CustomVar::autoPlay ? "SceneTamat - AutoPlay" : "SceneTamat - Manual";
    if (!ScreenFrame::setUpHead(this, {.analyticsName = name, .usesLatch = true})) return false;
    mascotIdle = grandmotherIdle = true;

    RefPtr<Sprite> back = LumoRes::createSprite("BackgroundNotif.jpg");
    back->setPosition(512, 384);
    background = back.get();
    panel = ScreenFrame::addSprite(background, "PanelTamat.png", {512, 384});
    title = ScreenFrame::addSprite(background, "Tamat.png", {512, 700});
    RefPtr<Sprite> close = LumoRes::createSprite("ButtonClose.png");
    close->setPosition(970, 714);
    closeButton = close.get();

    // The children share z order 0 and are drawn in the order they are added: the background must
    // come first, and the close button last to stay on top of texts and characters.
    addChild(back, 0);
    buildTexts();
    buildCharacters();
    addChild(close, 0);
    playOpening();
    return true;
}

void SceneTamat::buildTexts() {
    auto head = Label::createWithTTF("Pesan Moral", "fonts/ARLRDBD.ttf", 60, Size(600, 70),
                                     TextHAlignment::CENTER, TextVAlignment::TOP);
    head->setPosition(498, 550);
    head->setTextColor(Color4B{0, 68, 110, 255});
    auto text = Label::createWithTTF(MORAL_TEXT, "fonts/MarkerFelt.ttf", 30, Size(600, 400),
                                     TextHAlignment::CENTER, TextVAlignment::TOP);
    // The position is the label's centre, so half its height is taken off to put its top edge 50
    // below the heading's centre: a height of 400 gives 550 - 200 - 50 = 300.
    text->setPosition(498, head->getPositionY() - text->getContentSize().height / 2 - 50);
    text->setTextColor(Color4B{0, 117, 191, 255});
    heading = head.get();
    moral = text.get();
    addChild(head, 0);
    addChild(text, 0);
}

void SceneTamat::buildCharacters() {
    RefPtr<Sprite> pupi = StoryFrame::frameSprite("TamatPupi_01.png");
    pupi->setPosition(130, 200);
    // Each 1.2 s the mascot jumps and bounces back, its second picture showing for the last 0.2 s.
    const char* p1 = "TamatPupi_01.png";
    // The six pictures take 1.2 s and the movement 1.0 s, so the mascot rests for the remaining
    // 0.2 s. The moves of +30 and -30 cancel out; unequal ones would make it drift with each
    // round.
    pupi->runAction(
        forever(together(frames({p1, p1, p1, p1, p1, "TamatPupi_02.png"}, 0.2f),
                         seq(moveBy(0.4f, 0, 30), bounceOut(moveBy(0.4f, 0, -30)), delay(0.2f)))));
    mascot = pupi.get();

    RefPtr<Sprite> nenek = StoryFrame::frameSprite("TamatNenek_01.png");
    nenek->setPosition(866, 143);
    nenek->setAnchorPoint(Vec2(0.5f, 0.2f));
    nenek->setRotation(7);
    // Each 1.6 s she rocks from 7 to -7 degrees and back while her pictures run through once.
    const char* n1 = "TamatNenek_01.png";
    // Eight pictures of 0.2 s set the length of 1.6 s, while the rocking takes 1.3 s. The turns
    // must add up to zero, or she would lean further each round.
    nenek->runAction(forever(together(frames({n1, n1, "TamatNenek_02.png", n1, n1, n1, n1, n1}, 0.2f),
                                      seq(rotateBy(0.5f, -14), delay(0.3f), rotateBy(0.5f, 14)))));
    grandmother = nenek.get();

    addChild(pupi, 0);
    addChild(nenek, 0);
}

void SceneTamat::playOpening() {
    openingTune = true;
    LumoAudio::playBackgroundMusic("sfx/tamat", false);
    // The timer runs on the page itself, so the stopAllActions in closeScene cancels it when the
    // child closes early.
    runAction(seq(delay(OPENING_SECONDS), call(this, &SceneTamat::afterOpening)));
}

void SceneTamat::afterOpening() {
    if (CustomVar::autoPlay) {
        // openingTune is still true here, which makes closeScene swap the tune for the main theme.
        closeScene();
        return;
    }
    openingTune = false;
    if (LumoAudio::isMusicEnabled()) LumoAudio::playBackgroundMusic("sfx/theme", true);
    // One round lasts 6.5 s: the mascot speaks at 2 s and the grandmother at 4 s, then again at
    // 8.5 s and 10.5 s. A turn that meets a character still speaking after a touch is skipped, not
    // queued.
    background->runAction(forever(seq(delay(2), call(this, &SceneTamat::playAnimCeri), delay(2),
                                      call(this, &SceneTamat::playAnimNenek), delay(2.5f))));
}

void SceneTamat::playAnimCeri() {
    if (!mascotIdle) return;
    LumoAudio::playEffect("sfx/tamat_bye", false);
    mascotIdle = false;
    // The timer runs beside the endless jumping on the same sprite and only gives the idle flag
    // back; the jumping never pauses.
    mascot->runAction(seq(delay(SPEAKING_SECONDS), call(this, &SceneTamat::bCeriFinish)));
}

void SceneTamat::playAnimNenek() {
    if (!grandmotherIdle) return;
    LumoAudio::playEffect("sfx/tamat_nenek", false);
    grandmotherIdle = false;
    grandmother->runAction(seq(delay(SPEAKING_SECONDS), call(this, &SceneTamat::bNenekFinish)));
}

void SceneTamat::bCeriFinish() {
    mascotIdle = true;
}

void SceneTamat::bNenekFinish() {
    grandmotherIdle = true;
}

void SceneTamat::pressClose(float wait) {
    // The page closes only after the button's feedback has finished. A positive wait adds a
    // further delay on the button; zero closes straight from the callback.
    ScreenFrame::pressFeedback(closeButton, [this, wait] {
        if (wait > 0)
            closeButton->runAction(seq(delay(wait), call(this, &SceneTamat::closeScene)));
        else
            closeScene();
    });
}

bool SceneTamat::onTouchBegan(Touch* touch, Event*) {
    Vec2 at = touch->getLocation();
    if (holds(closeButton, at)) {
        // The latch lets one leaving press through. A refused press returns false and starts no
        // second feedback.
        if (!ScreenFrame::takeLeaveLatch()) return false;
        pressClose(0);
        return true;
    }
    if (holds(mascot, at))
        playAnimCeri();
    else if (holds(grandmother, at))
        playAnimNenek();
    return true;
}

void SceneTamat::onTouchMoved(Touch*, Event*) {}
void SceneTamat::onTouchEnded(Touch*, Event*) {}

void SceneTamat::onKeyPressed(KeyCode code, Event*) {
    // The key is tested before the latch is taken, so other keys don't use up the one permission
    // to leave.
    if (!ScreenFrame::isBackKey(code) || !ScreenFrame::takeLeaveLatch()) return;
    pressClose(0.5f);
}

void SceneTamat::closeScene() {
    if (closed) return;
    closed = true;
    LumoAds::showInterstitial(true);
    // Only a page left before the theme began has to change the music; after that the theme simply
    // plays on into the menu.
    if (openingTune) {
        LumoAudio::stopBackgroundMusic();
        LumoAudio::playMainTheme();
    }
    stopAllActions();
    LumoAudio::stopAllEffects();
    Director::getInstance()->replaceScene(TransitionFade::create(FADE_SECONDS, SceneMenu::scene()));
}
