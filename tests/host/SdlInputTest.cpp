#include "backend/sdl/SdlInput.h"

#include "backend/EngineRun.h"
#include "director/Director.h"
#include "director/EventListener.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

// A 16:9 window over the 4:3 design space: window pixels map through the show-all borders.
class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EngineRun::start({PUPILAND_TEST_ASSETS, "", {1280, 720}});
        view()->setDesignResolutionSize(1024, 768, ResolutionPolicy::SHOW_ALL);
        auto scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(0);
        auto touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](Touch* t, Event*) { return seen("began", t->getLocation()), true; };
        touches->onTouchMoved = [this](Touch* t, Event*) { seen("moved", t->getLocation()); };
        touches->onTouchEnded = [this](Touch* t, Event*) { seen("ended", t->getLocation()); };
        touches->onTouchCancelled = [this](Touch*, Event*) { heard.push_back("cancelled"); };
        auto keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode c, Event*) { heard.push_back("key " + std::to_string(int(c))); };
        keys->onKeyReleased = [this](KeyCode c, Event*) {
            heard.push_back("key up " + std::to_string(int(c)));
        };
        auto* dispatcher = Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(touches, scene.get());
        dispatcher->addEventListenerWithSceneGraphPriority(keys, scene.get());
        input = std::make_unique<SdlInput>(*dispatcher,
                                           SdlInput::Handlers{[this] { heard.push_back("background"); },
                                                              [this] { heard.push_back("foreground"); },
                                                              [this] { heard.push_back("close"); }});
    }
    void TearDown() override {
        input.reset();
        EngineRun::shutdown();
    }
    GLView* view() { return Director::getInstance()->getOpenGLView(); }
    void seen(const char* what, Vec2 p) {
        heard.push_back(std::string(what) + " " + std::to_string(std::lround(p.x)) + "," +
                        std::to_string(std::lround(p.y)));
    }
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        input->handle(e, *view());
    }
    void key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        input->handle(e, *view());
    }
    void window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        input->handle(e, *view());
    }

    std::unique_ptr<SdlInput> input;
    std::vector<std::string> heard;
};

TEST_F(SdlInputTest, LeftButtonIsTheFingerInDesignCoordinates) {
    mouse(SDL_MOUSEMOTION, 400, 400); // no finger down: nothing
    mouse(SDL_MOUSEBUTTONDOWN, 160, 720);
    mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEMOTION, 640, 360);
    mouse(SDL_MOUSEBUTTONUP, 1120, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"began 0,0", "moved 512,384", "ended 1024,768"}));
}

// A drag that leaves the window, or crosses the border beside the design area, stays on its edge.
TEST_F(SdlInputTest, APointerOutsideTheDesignAreaIsKeptOnItsEdge) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 360);
    mouse(SDL_MOUSEMOTION, -300, -100);
    mouse(SDL_MOUSEMOTION, 640, 2000);
    mouse(SDL_MOUSEBUTTONUP, 1500, 900);
    EXPECT_EQ(heard, (std::vector<std::string>{"began 0,384", "moved 0,768", "moved 512,0", "ended 1024,0"}));
}

TEST_F(SdlInputTest, EscapeAndBackspaceAreTheBackKeyWithoutRepeats) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_ESCAPE, true);
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    key(SDL_KEYUP, SDLK_BACKSPACE);
    key(SDL_KEYDOWN, SDLK_a);
    EXPECT_EQ(heard, (std::vector<std::string>{"key 6", "key up 6", "key 6", "key up 6"}));
}

TEST_F(SdlInputTest, MinimiseAndRestoreAreBackgroundAndForegroundOnce) {
    mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"began 512,384", "cancelled", "background", "foreground", "close"}));
}

TEST_F(SdlInputTest, TheWheelScrollsAtThePointerInDesignCoordinates) {
    auto wheel = EventListenerMouse::create();
    wheel->onMouseScroll = [this](Vec2 at, Vec2 scroll) {
        seen("wheel", at);
        heard.back() +=
            " by " + std::to_string(std::lround(scroll.x)) + "," + std::to_string(std::lround(scroll.y));
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        wheel, Director::getInstance()->getRunningScene());
    for (bool flipped : {false, true}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.mouseX = 640;
        e.wheel.mouseY = 360;
        e.wheel.preciseX = 1;
        e.wheel.preciseY = -2;
        e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        input->handle(e, *view());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"wheel 512,384 by 1,-2", "wheel 512,384 by -1,2"}));
}
