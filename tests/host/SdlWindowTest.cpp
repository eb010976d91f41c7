#include "backend/sdl/SdlWindow.h"

#include "support/EnvironmentOverride.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::SdlWindow;

// Without a display SDL falls back to drivers that draw nowhere: a window there would run unseen, and for
// ever without --seconds. Such a driver is taken only when SDL_VIDEODRIVER names it.
TEST(SdlWindowTest, OpensOnlyWhereItShowsUnlessADriverIsNamed) {
    struct Case {
        const char* name;
        std::optional<std::string> driver; // SDL_VIDEODRIVER, unset when empty
        const char* renderer;              // null when no window opens
    };
    const Case cases[] = {
        {"no display, no driver named", std::nullopt, nullptr},
        // Not "offscreen": its EGL leaks, which the sanitizer build would count against the test.
        {"the dummy driver named", "dummy", "software"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::EnvironmentOverride environment;
        environment.unset("DISPLAY");
        environment.unset("WAYLAND_DISPLAY");
        if (c.driver)
            environment.set("SDL_VIDEODRIVER", *c.driver);
        else
            environment.unset("SDL_VIDEODRIVER");
        std::string error;
        std::unique_ptr<SdlWindow> window = SdlWindow::open("test", 320, 240, error);
        if (c.renderer) {
            ASSERT_NE(window, nullptr) << error;
            EXPECT_EQ(window->rendererName(), c.renderer);
            continue;
        }
        EXPECT_EQ(window, nullptr);
        EXPECT_NE(error.find("no display"), std::string::npos) << error;
        // Refused, SDL's video is left as it was found: a window opens afterwards where one can.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    }
}
