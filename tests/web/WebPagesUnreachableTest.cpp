/*
 * Points the web addresses in the build settings at a port without a listener, then runs both web
 * screens in turn through the same checks: one message, a visible turning loader, a hidden web
 * view and a working Back key.
 */
#include "ads/SceneMore.h"
#include "ads/SceneTokoLumo.h"
#include "web/WebPageFixture.h"

using namespace engine;

using WebPagesUnreachableTest = webtest::WebPageFixture;

// With the service unreachable both pages say so, keep the loader turning behind the message, and the Back
// key still returns to the menu.
TEST_F(WebPagesUnreachableTest, WithTheServiceUnreachableBothPagesShowTheMessageAndTheLoader) {
    const std::string nowhere = webtest::nowhere();
    BuildSettings::set(BuildSettings::Key::MoreAppsUrl, nowhere);
    BuildSettings::set(BuildSettings::Key::WebStoreUrl, nowhere);
    BuildSettings::set(BuildSettings::Key::WebStoreDomain, nowhere.substr(7));
    for (auto factory : {&SceneMore::scene, &SceneTokoLumo::scene}) {
        h.run(factory());
        const std::string screen = h.screenClass();
        SCOPED_TRACE(screen);
        // Without this, the first screen's message would end the second screen's wait at once and
        // spoil its count.
        MessageBox::clearShown();
        ASSERT_TRUE(waitFor([] { return !MessageBox::shown().empty(); }));
        // Leaves time for a repeated message to appear, which the size check would then catch.
        settle(0.5);
        ASSERT_EQ(MessageBox::shown().size(), 1u);
        EXPECT_EQ(MessageBox::shown()[0].message, "Connection Failed");
        EXPECT_EQ(MessageBox::shown()[0].title,
                  "Could not connect to server.\nCheck your internet connection");
        EXPECT_TRUE(loader()->isVisible());
        EXPECT_FALSE(webView()->isVisible());
        const float turned = loader()->getRotation();
        h.advance(0.15);
        EXPECT_NE(loader()->getRotation(), turned) << "the loader keeps turning";
        EXPECT_EQ(h.screenClass(), screen) << "the screen stays";
        h.pressBack();
        h.advance(0.3);
        EXPECT_EQ(h.screenClass(), "SceneMenu");
    }
}
