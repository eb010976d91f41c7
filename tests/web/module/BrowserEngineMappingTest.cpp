#include "platform/WebViewLoop.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
bool mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(library) != std::string::npos) return true;
    return false;
}

const char* const BROWSER_ENGINE[] = {"libpupiland_webview.so", "libwebkit2gtk-4.1.so",
                                      "libjavascriptcoregtk", "libgtk-3.so"};
} // namespace

// The app runs from its launch to the menu with none of the browser engine's libraries in memory; the
// first web view brings them where a display is named, and where none answers its page fails as it always
// did.
TEST(BrowserEngineMappingTest, NoneOfItIsMappedUntilTheFirstWebView) {
    test::Harness h;
    ASSERT_TRUE(h.launch());
    h.advance(16);
    ASSERT_EQ(h.screenClass(), "SceneMenu");
    engine::WebViewLoop::pump();
    engine::WebViewLoop::idle(0.001);
    for (const char* library : BROWSER_ENGINE)
        EXPECT_FALSE(mapped(library)) << library;

    h.open("SceneMore");
    h.advance(0.5);
    for (const char* library : BROWSER_ENGINE)
        EXPECT_TRUE(mapped(library)) << library;
    int lines = 0;
    for (const engine::LogRecord& line : h.logs())
        if (line.tag == "webview") ++lines;
    EXPECT_EQ(lines, 1);
    h.pressBack();
    h.advance(0.3);
    EXPECT_EQ(h.screenClass(), "SceneMenu");
}
