#include "RenderFixture.h"

#include "director/TransitionScene.h"
#include "scene/Layer.h"

using namespace engine;

class TransitionPixelTest : public RenderFixture {
  protected:
    static RefPtr<Scene> filled(SDL_Color c) {
        auto s = Scene::create();
        s->addChild(LayerColor::create(Color4B(c.r, c.g, c.b, 255)));
        return s;
    }
    // Starts the transition to a blue scene from a red one; each frame is 1/60 of its one second.
    void begin(const std::function<RefPtr<TransitionScene>(Scene* in)>& make) {
        Director::getInstance()->replaceScene(filled(RED));
        frames(1);
        RefPtr<Scene> in = filled(BLUE);
        Director::getInstance()->replaceScene(make(in.get()));
    }
};

TEST_F(TransitionPixelTest, FadeGoesThroughItsColour) {
    begin([](Scene* in) { return TransitionFade::create(1, in, Color3B::BLACK); });
    frames(15);
    draw();
    EXPECT_TRUE(near(at(512, 384), {128, 0, 0, 255}, 6));
    frames(15);
    draw();
    EXPECT_TRUE(near(at(512, 384), BLACK, 6));
    frames(15);
    draw();
    EXPECT_TRUE(near(at(512, 384), {0, 0, 128, 255}, 6));
}

TEST_F(TransitionPixelTest, SlideInComesDownFromTheTop) {
    begin([](Scene* in) { return TransitionMoveInT::create(1, in); });
    frames(30);
    draw();
    // A quarter of the height is left to go: the new scene covers down to y = 192.
    EXPECT_TRUE(near(at(512, 700), BLUE));
    EXPECT_TRUE(near(at(512, 200), BLUE));
    EXPECT_TRUE(near(at(512, 180), RED));
}

// Every look starts on the old scene and ends on the new one, and the transition then gives way to it.
TEST_F(TransitionPixelTest, EveryLookGoesFromTheOldSceneToTheNewOne) {
    struct Case {
        const char* name;
        std::function<RefPtr<TransitionScene>(Scene*)> make;
    };
    const Case cases[] = {
        {"fade", [](Scene* in) { return TransitionFade::create(1, in); }},
        {"page turn", [](Scene* in) { return TransitionPageTurn::create(1, in, false); }},
        {"page turn backwards", [](Scene* in) { return TransitionPageTurn::create(1, in, true); }},
        {"tiles down", [](Scene* in) { return TransitionFadeDown::create(1, in); }},
        {"tiles up", [](Scene* in) { return TransitionFadeUp::create(1, in); }},
        {"tiles to the bottom left", [](Scene* in) { return TransitionFadeBL::create(1, in); }},
        {"slide in", [](Scene* in) { return TransitionMoveInT::create(1, in); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin(c.make);
        frames(1);
        ASSERT_TRUE(Director::getInstance()->isInTransition());
        draw();
        EXPECT_TRUE(near(at(512, 384), RED, 12));
        frames(58);
        draw();
        EXPECT_TRUE(near(at(512, 384), BLUE, 12));
        frames(2);
        EXPECT_FALSE(Director::getInstance()->isInTransition());
        draw();
        EXPECT_TRUE(near(at(512, 384), BLUE));
    }
}

// Halfway, forwards the old page has rolled off the bottom right and still lies on the top left; backwards
// the new page rolls in the other way, so it lies there and the old page shows at the bottom right. Between
// them, the page's back.
TEST_F(TransitionPixelTest, PageCurlRollsFromTheBottomRightCorner) {
    struct Case {
        bool backwards;
        SDL_Color topLeft, bottomRight;
    };
    for (const Case& c : {Case{false, RED, BLUE}, Case{true, BLUE, RED}}) {
        SCOPED_TRACE(c.backwards ? "backwards" : "forwards");
        begin([&](Scene* in) { return TransitionPageTurn::create(1, in, c.backwards); });
        frames(30);
        draw();
        EXPECT_TRUE(near(at(20, 748), c.topLeft));
        EXPECT_TRUE(near(at(1004, 20), c.bottomRight));
        bool paperShows = false;
        for (float x = 0; x < 1024 && !paperShows; x += 8) {
            SDL_Color p = at(x, 384);
            paperShows = p.r > 100 && p.g > 100 && p.b > 100;
        }
        EXPECT_TRUE(paperShows);
        frames(40);
    }
}

// The turning page is kept between frames, so a change on it must still show at once.
TEST_F(TransitionPixelTest, PageCurlShowsAChangeOnTheTurningPage) {
    auto old = filled(RED);
    auto* paint = dynamic_cast<LayerColor*>(old->getChildren().front().get());
    ASSERT_NE(paint, nullptr);
    Director::getInstance()->replaceScene(old);
    frames(1);
    Director::getInstance()->replaceScene(TransitionPageTurn::create(1, filled(BLUE), false));
    frames(10);
    draw();
    ASSERT_TRUE(near(at(20, 748), RED));
    draw();
    EXPECT_TRUE(near(at(20, 748), RED));
    paint->setColor(Color3B(0, 255, 0));
    draw();
    EXPECT_TRUE(near(at(20, 748), {0, 255, 0, 255}));
    frames(60);
}

TEST_F(TransitionPixelTest, TilesVanishInTheirOrder) {
    struct Case {
        const char* name;
        std::function<RefPtr<TransitionScene>(Scene*)> make;
        Vec2 goneFirst, goneLast;
    };
    const Case cases[] = {
        {"down", [](Scene* in) { return TransitionFadeDown::create(1, in); }, {512, 740}, {512, 30}},
        {"up", [](Scene* in) { return TransitionFadeUp::create(1, in); }, {512, 30}, {512, 740}},
        {"to the bottom left",
         [](Scene* in) { return TransitionFadeBL::create(1, in); },
         {1000, 740},
         {30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin(c.make);
        frames(30);
        draw();
        EXPECT_TRUE(near(at(c.goneFirst.x, c.goneFirst.y), BLUE));
        EXPECT_TRUE(near(at(c.goneLast.x, c.goneLast.y), RED));
        frames(40);
    }
}
