#include "RenderFixture.h"

#include "actions/MoveActions.h"
#include "director/TransitionScene.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"

using namespace engine;

// While a transition runs, the renderer readies the scene it brings in and carries what it kept of a page
// from one place to the other; none of that may change a pixel, nor leave work for the frame where the new
// scene first shows.
class TransitionPreparationTest : public RenderFixture {
  protected:
    // A picture that is not a PNG is decoded as it loads, so only the renderer's own work uploads it.
    std::string bitmap(const std::string& name, SDL_Color color) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 60, 60, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
        EXPECT_EQ(SDL_SaveBMP(surface, (dir / name).c_str()), 0);
        SDL_FreeSurface(surface);
        return name;
    }

    // A still ground, a picture that goes on moving through the transition, and a text over them.
    RefPtr<Scene> page(SDL_Color ground, SDL_Color mover, const std::string& text) {
        auto s = Scene::create();
        s->addChild(LayerColor::create(Color4B(ground.r, ground.g, ground.b, 255)));
        auto sprite = Sprite::create(bitmap(text + ".bmp", mover));
        sprite->setPosition(200, 300);
        sprite->runAction(MoveBy::create(5, Vec2(600, 0)));
        s->addChild(sprite);
        auto label = Label::createWithTTF(text, "fonts/Arial.ttf", 48);
        label->setPosition(512, 600);
        s->addChild(label);
        return s;
    }

    // The old page shown for a few frames (so the renderer keeps it), then the transition to the new one.
    void begin(const std::function<RefPtr<TransitionScene>(const RefPtr<Scene>& in)>& make) {
        Director::getInstance()->replaceScene(page(RED, GREEN, "old"));
        for (int i = 0; i < 3; ++i) {
            frames(1);
            draw();
        }
        Director::getInstance()->replaceScene(make(page(BLUE, WHITE, "new")));
        frames(1);
    }

    // Line textures and picture copies made so far.
    unsigned long long made() {
        return renderer->painter().textures().made() + renderer->painter().labels().made();
    }
};

TEST_F(TransitionPreparationTest, EveryFrameLooksAsAFreshDrawingOfIt) {
    struct Case {
        const char* name;
        std::function<RefPtr<TransitionScene>(const RefPtr<Scene>&)> make;
    };
    const Case cases[] = {
        {"fade", [](const RefPtr<Scene>& in) { return TransitionFade::create(1, in); }},
        {"fade through white",
         [](const RefPtr<Scene>& in) { return TransitionFade::create(1, in, Color3B::WHITE); }},
        {"page turn", [](const RefPtr<Scene>& in) { return TransitionPageTurn::create(1, in, false); }},
        {"page turn backwards",
         [](const RefPtr<Scene>& in) { return TransitionPageTurn::create(1, in, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin(c.make);
        // Through the transition and a few frames of the new scene after it, compared where the renderer
        // changes what it keeps: at the start, halfway, at the end and after.
        for (int i = 0; i < 64; ++i) {
            draw();
            if (i < 6 || i % 10 == 0 || i >= 56) {
                ASSERT_TRUE(asFreshlyDrawn()) << "frame " << i;
            }
            frames(1);
        }
        EXPECT_FALSE(Director::getInstance()->isInTransition());
    }
}

// A fade shows the old scene for its first half: by the middle the new one's pictures and texts are made.
TEST_F(TransitionPreparationTest, TheNewSceneFirstShowsWithNothingLeftToMake) {
    begin([](const RefPtr<Scene>& in) { return TransitionFade::create(1, in); });
    auto* fade = dynamic_cast<TransitionScene*>(Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    unsigned long long atStart = made();
    while (fade->progress() < 0.5) {
        draw();
        frames(1);
    }
    ASSERT_GT(made(), atStart) << "the new scene's picture and text were made before it showed";
    unsigned long long before = made();
    for (int i = 0; i < 15; ++i) {
        draw();
        frames(1);
    }
    draw();
    EXPECT_TRUE(near(at(512, 100), {0, 0, 128, 255}, 12)) << "the new scene shows";
    EXPECT_EQ(made(), before);
}

// The veil covers the viewport to its last row and leaves the borders round it black, at every alpha.
TEST_F(TransitionPreparationTest, TheFadesColourCoversTheViewportExactly) {
    restart(1024, 700);
    begin([](const RefPtr<Scene>& in) { return TransitionFade::create(1, in, Color3B::WHITE); });
    const Rect port = view()->getViewPortRect();
    const int left = static_cast<int>(std::lround(port.getMinX()));
    const int bottom = static_cast<int>(std::lround(port.getMaxY())) - 1;
    ASSERT_GT(left, 0);
    bool checked = false;
    while (auto* fade = dynamic_cast<TransitionScene*>(Director::getInstance()->getRunningScene())) {
        draw();
        // Halfway the colour is laid at full alpha, the one frame it covers everything.
        if (std::abs(fade->progress() - 0.5) < 0.5 / 60) {
            checked = true;
            EXPECT_TRUE(near(canvas->pixel(left, bottom), WHITE, 0));
            EXPECT_TRUE(near(canvas->pixel(left + 500, 0), WHITE, 0));
            EXPECT_TRUE(near(canvas->pixel(left - 1, bottom), BLACK, 0));
            EXPECT_TRUE(near(canvas->pixel(left + 500, bottom + 1), BLACK, 0));
        }
        frames(1);
    }
    EXPECT_TRUE(checked);
}
