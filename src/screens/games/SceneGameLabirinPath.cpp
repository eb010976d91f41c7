/*
 * Records the path a finger draws and walks the character along it. onTouchBegan opens a path on
 * the character, onTouchMoved draws and samples it, and a wall or the lifted finger calls
 * startJalan, which queues the whole walk. At its end hapus wipes the line and cekSelesai either
 * accepts a new touch or scores and has resetLabirin build the next maze.
 */
#include "actions/Actions.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "director/Touch.h"
#include "scene/DrawNode.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "screens/games/SceneGameLabirin.h"

#include <string>

using namespace engine;
using namespace engine::actions;

namespace {
constexpr int MOVES_PER_POINT = 8;
constexpr float WALK_SPEED = 150; // design units a second

// Whichever way the step goes farthest; ties go down, then up, then left, then right.
int directionOf(const Vec2& from, const Vec2& to) {
    // From (100, 100) to (130, 90) the four values are 10, -10, -30 and 30, so index 3 wins and
    // RIGHT, 4, is returned.
    const float away[4] = {from.y - to.y, to.y - from.y, from.x - to.x, to.x - from.x};
    int best = 0;
    for (int d = 1; d < 4; ++d)
        if (away[d] > away[best]) best = d;
    return best + 1;
}
} // namespace

bool SceneGameLabirin::onTouchBegan(Touch* touch, Event*) {
    Sprite* walker = character();
    if (touchReady && gameActive && walker && walker->getBoundingBox().containsPoint(touch->getLocation())) {
        pathLine->clear();
        touchReady = false;
        drawing = true;
        pathReady = true;
        // Counted afresh, so that a tap lifted before the eighth move records no point.
        sampleCounter = 0;
        pathX.clear();
        pathY.clear();
    }
    // Claimed in every case, so that its moves and its end come here.
    return true;
}

void SceneGameLabirin::onTouchMoved(Touch* touch, Event*) {
    if (!gameActive || !drawing) return;
    const Vec2 at = touch->getLocation();
    pathLine->drawSegment(touch->getPreviousLocation(), at, 5, Color4F(0, 0, 0, 1));
    if (++sampleCounter == MOVES_PER_POINT) {
        pathX.push_back(at.x);
        pathY.push_back(at.y);
        sampleCounter = 0;
    }
    // Tested at every move, not just the sampled ones. The point that met the wall is recorded
    // only if it was an eighth move; otherwise the walk ends at the sample before it.
    if (touchesWall(at)) {
        drawing = false;
        startJalan(at);
    }
}

void SceneGameLabirin::onTouchEnded(Touch* touch, Event*) {
    // After a wall has already started the walk, pathReady is false and this call does nothing.
    startJalan(touch->getLocation());
}

bool SceneGameLabirin::touchesWall(const Vec2& at) const {
    for (int tag = 0; tag < labirin.wallCount; ++tag) {
        Node* wall = getChildByTag(tag);
        if (wall && wall->getBoundingBox().containsPoint(at)) return true;
    }
    return false;
}

void SceneGameLabirin::startJalan(const Vec2&) {
    if (!pathReady || !gameActive) return;
    pathReady = false;
    drawing = false;
    // Fewer than eight moves leave no point. Touches must be reopened here, because no walk
    // follows whose cekSelesai would do it.
    if (pathX.empty()) {
        bTouchFinish();
        return;
    }
    walkingSound = LumoAudio::playEffect("sfx/jalan", true);
    Sprite* walker = character();
    Vec2 from = walker->getPosition();
    double elapsed = 0;
    for (size_t i = 0; i < pathX.size(); ++i) {
        const Vec2 to(pathX[i], pathY[i]);
        const int direction = directionOf(from, to);
        const float time = from.distance(to) / WALK_SPEED;
        // Every leg is queued now, each delayed by the time of those before it. Legs of 75 and 150
        // units take 0.5 and 1 second, so the second waits 0.5 and the closing step below waits
        // 1.5.
        walker->runAction(seq(delay(static_cast<float>(elapsed)),
                              call([this, direction] { animasiGambar(direction); }),
                              moveTo(time, to.x, to.y)));
        elapsed += time;
        from = to;
    }
    walker->runAction(seq(delay(static_cast<float>(elapsed)), call(this, &SceneGameLabirin::hapus),
                          call(this, &SceneGameLabirin::cekSelesai)));
}

void SceneGameLabirin::hapus() {
    pathLine->clear();
    LumoAudio::stop(walkingSound);
}

void SceneGameLabirin::cekSelesai() {
    LumoAudio::stopAllEffects();
    Sprite* walker = character();
    Sprite* target = targetMarker();
    // The character's position, not its whole picture, must lie in the target's box. On a miss it
    // stays where it stopped, and the next path starts from there.
    if (!walker || !target || !target->getBoundingBox().containsPoint(walker->getPosition())) {
        bTouchFinish();
        return;
    }
    animasiGambar(DOWN);
    target->setVisible(false);
    // touchReady stays false until the new maze's hop is over, so one target cannot score twice.
    walker->runAction(
        seq(jumpBy(0.6f, 0, 0, 20, 1), delay(0.1f), call(this, &SceneGameLabirin::resetLabirin)));
    score += 10;
    auto light = LumoRes::createSprite("SceneGameLabirin/LightingEgg.png");
    light->setPosition(target->getPosition());
    light->setOpacity(0);
    addChild(light);
    // The label follows the score 0.1 seconds late, once the light has faded in.
    light->runAction(seq(fadeIn(0.1f), call(this, &SceneGameLabirin::updateSkor),
                         call(this, &SceneGameLabirin::sStar), scaleTo(0.2f, 1.3f), scaleTo(0.2f, 0.73f),
                         delay(0.2f), RemoveSelf::create()));
    LumoAudio::playEffect("sfx/true" + std::to_string(GlobalVar::getRandom(1, 4)), false);
}
