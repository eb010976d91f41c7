/*
 * Runs both web page scenes under the test harness in a process without a display and checks what
 * the user is left with: one log line, one message box, a visible loader and a hidden web view.
 * The scenes run in turn on the same harness, and Back has to bring SceneMenu before the next one
 * starts.
 */
#include "ads/SceneMore.h"
#include "ads/SceneTokoLumo.h"
#include "app/StartHook.h"
#include "director/Director.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/UserDefault.h"
#include "platform/WebView.h"
#include "platform/WebViewLoop.h"
#include "scene/Sprite.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {
// A variable that is set but empty counts as no display: DISPLAY="" alone gives false.
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}
} // namespace

// A headless run without a display: the browser engine cannot start, so each page shows what a failed load
// gives, and the Back key still leaves.
TEST(WebPagesWithoutDisplayTest, EachPageFailsToLoadWithOneLineAndBackStillLeaves) {
    if (hasDisplay() || WebViewLoop::isStarted()) GTEST_SKIP() << "this process has a display";
    test::Harness h;
    if (!Application::getInstance()) pupilandStartHook(nullptr);
    h.loadAppPacks();
    UserDefault::getInstance()->setBoolForKey("FirstLumoDialogUpdate", false);
    for (auto factory : {&SceneMore::scene, &SceneTokoLumo::scene}) {
        // Shown messages are static and would carry over from the page before, so they are
        // cleared; the harness log keeps growing, so its lines are counted from linesBefore on.
        MessageBox::clearShown();
        const size_t linesBefore = h.logs().size();
        h.run(factory());
        const std::string screen = h.screenClass();
        SCOPED_TRACE(screen);
        h.advance(0.5);
        int lines = 0;
        for (size_t i = linesBefore; i < h.logs().size(); ++i)
            if (h.logs()[i].tag == "webview") ++lines;
        EXPECT_EQ(lines, 1);
        ASSERT_EQ(MessageBox::shown().size(), 1u);
        EXPECT_EQ(MessageBox::shown()[0].message, "Connection Failed");
        auto loaders = h.findByPicture("internal/Loader.png");
        ASSERT_EQ(loaders.size(), 1u);
        EXPECT_TRUE(loaders[0]->isVisible());
        WebView* view = nullptr;
        for (Node* n : h.nodes())
            if (auto* found = dynamic_cast<WebView*>(n)) view = found;
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->isVisible());
        // With no page to go back to inside the view, the Back press below has to leave the scene
        // itself.
        EXPECT_FALSE(view->canGoBack());
        h.pressBack();
        h.advance(0.3);
        EXPECT_EQ(h.screenClass(), "SceneMenu");
    }
    MessageBox::clearShown();
}
