#include "ads/SceneMore.h"
#include "ads/SceneTokoLumo.h"
#include "web/WebPageFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace engine;

using WebPagesUnreachableTest = webtest::WebPageFixture;

namespace {
// A port on this machine where nothing listens.
int closedPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(s, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}
} // namespace

// With the service unreachable both pages say so, keep the loader turning behind the message, and the Back
// key still returns to the menu.
TEST_F(WebPagesUnreachableTest, WithTheServiceUnreachableBothPagesShowTheMessageAndTheLoader) {
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(closedPort());
    BuildSettings::set(BuildSettings::Key::MoreAppsUrl, nowhere);
    BuildSettings::set(BuildSettings::Key::WebStoreUrl, nowhere);
    BuildSettings::set(BuildSettings::Key::WebStoreDomain, nowhere.substr(7));
    for (auto factory : {&SceneMore::scene, &SceneTokoLumo::scene}) {
        h.run(factory());
        const std::string screen = h.screenClass();
        SCOPED_TRACE(screen);
        MessageBox::clearShown();
        ASSERT_TRUE(waitFor([] { return !MessageBox::shown().empty(); }));
        settle(0.5);
        ASSERT_EQ(MessageBox::shown().size(), 1u);
        EXPECT_EQ(MessageBox::shown()[0].message, "Connection Failed");
        EXPECT_EQ(MessageBox::shown()[0].title, "Could not connect to server.\nCheck your internet connection");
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
