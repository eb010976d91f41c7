/*
 * Draws sprites through the real scene and compares single pixels of the result with the colours
 * they should have. The fixture supplies the scene, the test pictures and the calls that draw and
 * read back; a test builds its nodes, calls draw() and then samples with at(). Points are in
 * design units with y growing upwards, while the functions that paint the pictures count y
 * downwards from the top. The table-driven tests empty the scene before each case, so that no
 * sprite of an earlier case is left under the sample points.
 */
#include "RenderFixture.h"

#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"

#include <fstream>

using namespace engine;

namespace {
// 40 x 20 with four coloured quarters: red top left, green top right, blue bottom left, white bottom right.
SDL_Color quarter(int x, int y) {
    // The right and bottom halves begin at 20 and 10: (19, 9) is red, (20, 9) green, (19, 10)
    // blue.
    bool right = x >= 20, bottom = y >= 10;
    return bottom ? (right ? WHITE : BLUE) : (right ? GREEN : RED);
}

// The same picture as an atlas stores it when it turns it: a quarter clockwise, 20 x 40.
SDL_Color quarterTurned(int x, int y) {
    // Here x runs to 19 and y to 39. The stored top left (0, 0) reads quarter(0, 19), blue, and
    // the stored top right (19, 0) reads quarter(0, 0), red, as after a clockwise turn.
    return quarter(y, 19 - x);
}

// The frame's size is given unturned, 40 x 20. Because rotated is set, it covers 20 x 40 in the
// atlas: x from 4 to 23 and y from 2 to 41, which is where the test paints it.
const char* const TURNED_PLIST = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>Turned.png</key><dict>
      <key>frame</key><string>{{4,2},{40,20}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceColorRect</key><string>{{0,0},{40,20}}</string>
      <key>sourceSize</key><string>{40,20}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>Turned.png</string>
  </dict>
</dict></plist>)";
} // namespace

class SpritePixelTest : public RenderFixture {
  protected:
    // The returned pointer owns nothing: it is good while the scene keeps the sprite, so not
    // beyond removeAllChildren().
    Sprite* place(RefPtr<Sprite> sprite, Vec2 at = {512, 384}) {
        sprite->setPosition(at);
        scene->addChild(sprite);
        return sprite.get();
    }
};

TEST_F(SpritePixelTest, ShowsThePictureColourAtItsCentreAndNothingAround) {
    place(Sprite::create(flat("Green.png", {10, 200, 30, 255})));
    draw();
    EXPECT_TRUE(near(at(512, 384), {10, 200, 30, 255}));
    // The flat picture is 40 x 40, so its edge lies 20 from the centre and this point 5 outside
    // it.
    EXPECT_TRUE(near(at(512 + 25, 384), BLACK));
    EXPECT_TRUE(near(at(512, 384 - 25), BLACK));
}

// Each case changes the look of one white sprite over black, or of its parent.
TEST_F(SpritePixelTest, ColourAndOpacityCascadeAndTint) {
    struct Case {
        const char* name;
        std::function<void(Node* parent, Sprite* sprite)> change;
        SDL_Color expected;
    };
    const Case cases[] = {
        {"plain", [](Node*, Sprite*) {}, WHITE},
        {"opacity 0 draws nothing", [](Node*, Sprite* s) { s->setOpacity(0); }, BLACK},
        {"half opacity", [](Node*, Sprite* s) { s->setOpacity(128); }, {128, 128, 128, 255}},
        {"tint",
         [](Node*, Sprite* s) {
             // A tint multiplies the channels, so white becomes the tint itself.
             s->setColor({255, 0, 0});
         },
         RED},
        {"invisible", [](Node*, Sprite* s) { s->setVisible(false); }, BLACK},
        {"invisible parent", [](Node* p, Sprite*) { p->setVisible(false); }, BLACK},
        {"parent opacity 0, cascading",
         [](Node* p, Sprite*) {
             // Cascading has to be switched on; the next case leaves it off and the child stays
             // white.
             p->setCascadeOpacityEnabled(true);
             p->setOpacity(0);
         },
         BLACK},
        {"parent opacity 0, not cascading", [](Node* p, Sprite*) { p->setOpacity(0); }, WHITE},
        {"parent colour, cascading",
         [](Node* p, Sprite*) {
             p->setCascadeColorEnabled(true);
             p->setColor({0, 0, 255});
         },
         BLUE},
    };
    std::string white = flat("White.png", WHITE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        auto parent = Node::create();
        scene->addChild(parent);
        auto sprite = Sprite::create(white);
        sprite->setPosition(512, 384);
        parent->addChild(sprite);
        // The change is made once parent and sprite are joined, so a cascading value has a child
        // to reach.
        c.change(parent.get(), sprite.get());
        draw();
        EXPECT_TRUE(near(at(512, 384), c.expected));
    }
}

// The quarters tell which way the picture ended up; it is shown 4 times as large to sample them easily.
TEST_F(SpritePixelTest, FlipsTurnsAndRotatedAtlasFrames) {
    struct Case {
        const char* name;
        std::function<RefPtr<Sprite>()> make;
        SDL_Color topLeft, topRight, bottomLeft, bottomRight;
    };
    std::string file = picture("Quarters.png", 40, 20, quarter);
    // Magenta fills the rest of the atlas. None of the cases expects it, so a sample taken outside
    // the frame fails.
    picture("Turned.png", 48, 44, [](int x, int y) {
        bool inside = x >= 4 && x < 24 && y >= 2 && y < 42;
        return inside ? quarterTurned(x - 4, y - 2) : SDL_Color{255, 0, 255, 255};
    });
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the next line loads it.
    std::ofstream(dir / "Turned.plist") << TURNED_PLIST;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Turned.plist");

    const Case cases[] = {
        {"as drawn", [&] { return Sprite::create(file); }, RED, GREEN, BLUE, WHITE},
        {"flipped x",
         [&] {
             auto s = Sprite::create(file);
             s->setFlippedX(true);
             return s;
         },
         GREEN, RED, WHITE, BLUE},
        {"flipped y",
         [&] {
             auto s = Sprite::create(file);
             s->setFlippedY(true);
             return s;
         },
         BLUE, WHITE, RED, GREEN},
        {"turned half round",
         [&] {
             auto s = Sprite::create(file);
             // Half a turn swaps the diagonals: red goes from the top left to the bottom right.
             s->setRotation(180);
             return s;
         },
         WHITE, BLUE, GREEN, RED},
        {"rotated in its atlas", [] { return Sprite::createWithSpriteFrameName("Turned.png"); }, RED, GREEN,
         BLUE, WHITE},
        {"rotated in its atlas and flipped x",
         [] {
             auto s = Sprite::createWithSpriteFrameName("Turned.png");
             s->setFlippedX(true);
             return s;
         },
         GREEN, RED, WHITE, BLUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Sprite* sprite = place(c.make());
        ASSERT_NE(sprite, nullptr);
        sprite->setScale(4);
        draw();
        // At scale 4 the picture is 160 x 80, and 40 across and 20 up or down is the middle of a
        // quarter, far from the filtered seams.
        EXPECT_TRUE(near(at(512 - 40, 384 + 20), c.topLeft));
        EXPECT_TRUE(near(at(512 + 40, 384 + 20), c.topRight));
        EXPECT_TRUE(near(at(512 - 40, 384 - 20), c.bottomLeft));
        EXPECT_TRUE(near(at(512 + 40, 384 - 20), c.bottomRight));
        EXPECT_TRUE(near(at(512 + 85, 384), BLACK)) << "drawn wider than 160 points";
    }
}

TEST_F(SpritePixelTest, HigherZOrderIsDrawnOnTopWhateverTheOrderOfAdding) {
    auto red = Sprite::create(flat("Red.png", RED));
    auto blue = Sprite::create(flat("Blue.png", BLUE));
    red->setPosition(512, 384);
    blue->setPosition(512, 384);
    // Red is added first, so the order of adding alone would leave blue on top.
    scene->addChild(red, 2);
    scene->addChild(blue, 1);
    draw();
    EXPECT_TRUE(near(at(512, 384), RED));
    // Now 0 against blue's 1: a change made after adding must sort the children again.
    red->setLocalZOrder(0);
    draw();
    EXPECT_TRUE(near(at(512, 384), BLUE));
}

TEST_F(SpritePixelTest, ScaleAndAnchorPlaceThePicture) {
    Sprite* sprite = place(Sprite::create(flat("White.png", WHITE)), {100, 100});
    // The position stays (100, 100), but it now marks the bottom left corner instead of the
    // centre.
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setScale(2, 0.5f);
    draw();
    // 80 x 20 from (100, 100).
    EXPECT_TRUE(near(at(102, 102), WHITE));
    // The picture ends at x = 180 and y = 120. This point lies 3 inside both edges, and 183 and
    // 123 below lie 3 beyond them.
    EXPECT_TRUE(near(at(177, 117), WHITE));
    EXPECT_TRUE(near(at(98, 102), BLACK));
    EXPECT_TRUE(near(at(183, 110), BLACK));
    EXPECT_TRUE(near(at(150, 123), BLACK));
}
