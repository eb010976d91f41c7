/*
 * Builds each maze and brings its pieces in. resetLabirin picks a layout, clears the old pieces by
 * tag, loads the layout into labirin and adds walls, markers and character under the same tags, by
 * which the path code finds them again. The character's opening hop ends in bTouchFinish, and only
 * then can a path be started.
 */
#include "actions/Actions.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "common/LumoRes.h"
#include "scene/Sprite.h"
#include "screens/games/SceneGameLabirin.h"

#include <cstdlib>

using namespace engine;
using namespace engine::actions;

namespace {
// Walls stand 10 above their stored places, the markers and the character 40 above their pair's.
constexpr float WALL_LIFT = 10;
constexpr float MARKER_LIFT = 40;

// Rows follow Direction less one: down, up, left, right.
const char* const DIRECTION_FRAMES[4][2] = {
    {"SceneGameLabirin/LabirinCharaDepan_01.png", "SceneGameLabirin/LabirinCharaDepan_02.png"},
    {"SceneGameLabirin/LabirinCharaBelakang_01.png", "SceneGameLabirin/LabirinCharaBelakang_02.png"},
    // The pictures named "Kanan" walk left, those named "Kiri" walk right.
    {"SceneGameLabirin/LabirinCharaKanan_01.png", "SceneGameLabirin/LabirinCharaKanan_02.png"},
    {"SceneGameLabirin/LabirinCharaKiri_01.png", "SceneGameLabirin/LabirinCharaKiri_02.png"},
};

RefPtr<Action> walkCycle(const char* const (&names)[2]) {
    return forever(frames({names[0], names[1]}, 0.5f));
}
} // namespace

Sprite* SceneGameLabirin::character() const {
    return static_cast<Sprite*>(getChildByTag(TAG_CHARACTER));
}

Sprite* SceneGameLabirin::targetMarker() const {
    return static_cast<Sprite*>(getChildByTag(TAG_TARGET));
}

void SceneGameLabirin::resetLabirin() {
    LumoAudio::playEffect("sfx/general_bersiap_mulai", false);
    // Draws again until the layout differs from the last. previousLayout starts at -1, so the
    // first draw passes at once; with a single layout the second call would never leave this loop.
    do {
        currentLayout = GlobalVar::getRandom(1, MazeLayouts::LAYOUT_COUNT);
    } while (currentLayout == previousLayout);
    previousLayout = currentLayout;

    // The sweep covers walls, start, target and character. Walls are tagged from 0, so a layout
    // can hold at most 101 before one would share TAG_START.
    for (int tag = 0; tag <= TAG_CHARACTER; ++tag)
        while (Node* piece = getChildByTag(tag))
            removeChild(piece, true);
    pathX.clear();
    pathY.clear();
    // These sprites were children of the character just removed, so the bare pointers must not
    // outlive it.
    for (Sprite*& sprite : directionSprites)
        sprite = nullptr;

    MazeLayouts::load(currentLayout, labirin);
    RefPtr<Sprite> walker = buildCharacter();
    auto start = LumoRes::createSprite("SceneGameLabirin/LabirinStart.png");
    auto target = LumoRes::createSprite("SceneGameLabirin/LabirinTarget.png");
    start->setOpacity(0);
    target->setOpacity(0);
    walker->setOpacity(0);

    // Left to the platform's own generator on purpose: nothing seeds it, as nothing did before.
    const int pair = std::rand() % MazeLayouts::PAIR_COUNT;
    const Vec2 lift(0, MARKER_LIFT);
    // Start and target come from the same pair index, and the walker stands exactly on the start
    // marker.
    start->setPosition(labirin.starts[pair] + lift);
    walker->setPosition(labirin.starts[pair] + lift);
    target->setPosition(labirin.targets[pair] + lift);

    addChild(start, 0, TAG_START);
    for (int i = 0; i < labirin.wallCount; ++i) {
        const auto& stored = labirin.walls[i];
        auto wall = LumoRes::createSprite(stored.vertical ? "SceneGameLabirin/LabirinTembokVertikal.png"
                                                          : "SceneGameLabirin/LabirinTembokHorizontal.png");
        wall->setPosition(stored.position + Vec2(0, WALL_LIFT));
        wall->setOpacity(0);
        // The tag equals the wall's index, which touchesWall relies on.
        addChild(wall, 0, i);
    }
    addChild(target, 0, TAG_TARGET);
    // Order 2 keeps the character above the walls, the markers and the drawn line, which are all
    // at 0.
    addChild(walker, 2, TAG_CHARACTER);

    target->runAction(forever(seq(fadeOut(0.5f), fadeIn(0.25f), delay(0.5f))));
    // The hop ends where it began, and touches open 0.1 + 0.6 = 0.7 seconds after the maze is
    // built.
    walker->runAction(seq(delay(0.1f), call([this] { animasiGambar(DOWN); }), jumpBy(0.6f, 0, 0, 20, 1),
                          call(this, &SceneGameLabirin::bTouchFinish)));
    fadeInPieces();
}

RefPtr<Sprite> SceneGameLabirin::buildCharacter() {
    auto walker = LumoRes::createSprite("SceneGameLabirin/trans.png");
    walker->setAnchorPoint({0.5f, 0.25f});
    for (int d = 0; d < 4; ++d) {
        auto sprite = LumoRes::createSprite(DIRECTION_FRAMES[d][0]);
        sprite->setPosition(35, 33);
        sprite->setVisible(d == 0);
        // All four cycles keep running, hidden or not, so a turn only has to switch visibility.
        sprite->runAction(walkCycle(DIRECTION_FRAMES[d]));
        directionSprites[d] = sprite.get();
        walker->addChild(sprite);
    }
    return walker;
}

void SceneGameLabirin::fadeInPieces() {
    int n = 0;
    for (int tag = 0; tag <= TAG_CHARACTER; ++tag) {
        Node* piece = getChildByTag(tag);
        if (!piece) continue;
        // Counts pieces found, not tags, so gaps between tags cost no time: the tenth piece has n
        // = 9 and starts after 0.18 seconds.
        piece->runAction(seq(delay(n / 50.f), fadeIn(0.3f)));
        ++n;
    }
}

void SceneGameLabirin::animasiGambar(int direction) {
    // A direction outside 1 to 4 leaves the present sprite showing; LEFT, 3, shows index 2.
    if (direction < DOWN || direction > RIGHT) return;
    for (int d = 0; d < 4; ++d)
        if (directionSprites[d]) directionSprites[d]->setVisible(d + 1 == direction);
}

void SceneGameLabirin::bTouchFinish() {
    touchReady = true;
}
