/*
 * Runs rounds of knocking forty pieces off a cob. generateSoal shuts touches and sends the pieces
 * home, mulai opens touches 1.1 seconds later, and each hit in onTouchBegan scores and drops a
 * piece. The last piece calls showHasil, which adds the bonus and deals again after a second. A
 * piece's tag tells whether it can still be hit.
 */
#include "screens/games/SceneGamePecahan.h"

#include "actions/Actions.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "common/ScreenFrame.h"
#include "scene/Sprite.h"

#include <string>

using namespace engine;
using namespace engine::actions;

namespace {
constexpr float KNOCKED_Y = 200;
} // namespace

// pieces[i] takes its picture and its home from row i. Row order matters too: where the boxes of
// two pieces overlap, the earlier row gets the tap. A list with fewer rows than PIECE_COUNT would
// still compile and leave picture 0 in the rest.
const SceneGamePecahan::Home SceneGamePecahan::HOMES[PIECE_COUNT] = {
    {3, {509, 516}}, {1, {480, 520}}, {2, {491, 483}}, {3, {508, 458}}, {1, {498, 428}}, {2, {504, 393}},
    {3, {509, 364}}, {1, {508, 342}}, {3, {443, 523}}, {1, {468, 458}}, {2, {458, 422}}, {3, {472, 392}},
    {1, {473, 366}}, {2, {430, 459}}, {3, {483, 339}}, {1, {413, 523}}, {2, {407, 491}}, {3, {428, 428}},
    {1, {436, 393}}, {2, {450, 494}}, {1, {446, 345}}, {3, {437, 364}}, {2, {371, 521}}, {3, {366, 486}},
    {1, {388, 463}}, {2, {388, 426}}, {3, {401, 395}}, {1, {404, 355}}, {3, {337, 520}}, {1, {335, 489}},
    {2, {347, 452}}, {3, {348, 418}}, {2, {362, 393}}, {3, {369, 363}}, {1, {305, 515}}, {3, {308, 482}},
    {1, {313, 451}}, {3, {313, 419}}, {2, {330, 390}}, {3, {294, 410}},
};

RefPtr<Scene> SceneGamePecahan::scene() {
    return ScreenFrame::createScene<SceneGamePecahan>();
}

void SceneGamePecahan::buildGameNodes() {
    background = ScreenFrame::addSprite(this, "SceneGamePecahan/Background.jpg", {512, 384});
    cob = ScreenFrame::addSprite(this, "SceneGamePecahan/Utuh.png", {512, 426});
    for (int i = 0; i < PIECE_COUNT; ++i) {
        std::string picture = "SceneGamePecahan/Pecahan" + std::to_string(HOMES[i].picture) + ".png";
        pieces[i] = ScreenFrame::addSprite(this, picture, HOMES[i].place);
        pieces[i]->setTag(ON_COB);
    }
}

void SceneGamePecahan::runStartSequence() {
    clockStarted = false;
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] { generateSoal(); })));
}

void SceneGamePecahan::generateSoal() {
    // Only the first deal starts the clock; later deals play on against the same one.
    if (!clockStarted) {
        clockStarted = true;
        startClock();
    }
    knockedCount = 0;
    busy = true;
    for (int i = 0; i < PIECE_COUNT; ++i) {
        int draw = GlobalVar::getRandom(0, 2);
        // Draws of 0, 1 and 2 give 0, 0.1 and 0.2 seconds. With a flight of 0.2 all pieces are
        // home after 0.4, well before mulai opens touches.
        float delay = draw == 1 ? 0.1f : (draw == 2 ? 0.2f : 0.f);
        pieces[i]->setTag(ON_COB);
        // A piece knocked just before may still be falling; its fall must not add to the way home.
        pieces[i]->stopAllActions();
        pieces[i]->runAction(Sequence::create(DelayTime::create(delay), MoveTo::create(0.2f, HOMES[i].place),
                                              CallFunc::create([this] { sShow(); })));
    }
    runAction(Sequence::create(DelayTime::create(1.1f), CallFunc::create([this] { mulai(); })));
}

void SceneGamePecahan::sShow() {
    LumoAudio::playEffect("sfx/pecah_batu_show", false);
}

bool SceneGamePecahan::onTouchBegan(Touch* touch, Event*) {
    if (busy) return false;
    Vec2 at = touch->getLocation();
    Sprite* hit = nullptr;
    for (Sprite* piece : pieces) {
        if (piece->getTag() == ON_COB && piece->getBoundingBox().containsPoint(at)) {
            hit = piece;
            break;
        }
    }
    // A tap beside the pieces is claimed but costs nothing.
    if (!hit) return true;
    ++knockedCount;
    addScore(5);
    LumoAudio::playEffect("sfx/batu", false);
    hit->stopAllActions();
    // Retagged at once, so a piece still falling cannot be hit again. This keeps knockedCount
    // equal to the number of pieces down, which the test for a cleared cob needs.
    hit->setTag(KNOCKED);
    hit->runAction(bounceOut(MoveTo::create(0.5f, Vec2(hit->getPositionX(), KNOCKED_Y))));
    if (knockedCount == PIECE_COUNT) showHasil();
    return true;
}

void SceneGamePecahan::showHasil() {
    // Touches stay shut for the second until the next deal and the 1.1 seconds of that deal. A
    // cleared cob brings 40 x 5 + 10 = 210 points.
    busy = true;
    LumoAudio::playEffect("sfx/star", false);
    addScore(10);
    auto bonus = LumoRes::createSprite("PoinPlus10.png");
    bonus->setPosition(cob->getPosition());
    addChild(bonus, 3);
    bonus->runAction(Sequence::create(MoveTo::create(0.5f, scorePanel->getPosition()), RemoveSelf::create()));
    cob->runAction(Blink::create(1, 4));
    runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this] { generateSoal(); })));
}
