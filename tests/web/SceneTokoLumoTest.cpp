/*
 * Opens SceneTokoLumo on a small store site from a local server and checks where links, back,
 * close and reload lead. Links within the store's domain load in the web view and can be stepped
 * back through; other links are handed outside while the page stays. Pages are told apart by their
 * colour, so each test registers its pages before open() and waits for a colour before it acts
 * again.
 */
#include "ads/SceneTokoLumo.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "web/WebPageFixture.h"

using namespace engine;

namespace {
// Design points with y up: the two buttons lie 42 units below the top edge, and ON_PAGE is near
// the middle of the web view.
constexpr Vec2 CLOSE{44, 726}, RELOAD{980, 726}, ON_PAGE{512, 320};

class SceneTokoLumoTest : public webtest::WebPageFixture {
  protected:
    void SetUp() override {
        WebPageFixture::SetUp();
        BuildSettings::set(BuildSettings::Key::WebStoreUrl, server.base() + "/toko");
        BuildSettings::set(BuildSettings::Key::WebStoreDomain, server.base().substr(7)); // 127.0.0.1:port
        // The path the screen asks for first: the store address, the package name, then /android.
        // Pages served for the opening must be registered under it.
        first = "/toko/" + GlobalVar::jniGetPackageName() + "/android";
    }
    void open() { h.run(SceneTokoLumo::scene()); }
    SceneTokoLumo* store() const { return dynamic_cast<SceneTokoLumo*>(h.screen()); }

    std::string first;
};
} // namespace

TEST_F(SceneTokoLumoTest, InSiteLinksStayInsideAndBackStepsThroughThemToTheMenu) {
    // Each page links to the next: first, p1, p2, p3. The last one's link is not followed.
    const uint32_t colours[4] = {0x10a040, 0x2040c0, 0xc02040, 0xa0a010};
    const std::string paths[4] = {first, "/toko/p1", "/toko/p2", "/toko/p3"};
    for (int i = 0; i < 4; ++i)
        server.page(paths[i], linkPage(colours[i], i < 3 ? paths[i + 1] : "/toko/p0"));
    open();
    EXPECT_TRUE(loader()->isVisible());
    EXPECT_FALSE(webView()->isVisible());
    ASSERT_TRUE(waitFor([&] { return showsPage(colours[0]); }));
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        h.tap(ON_PAGE);
        // The next tap must wait for this page, or it would land on the link of the page before.
        ASSERT_TRUE(waitFor([&] { return showsPage(colours[i]); }));
        EXPECT_EQ(server.count(paths[i]), 1);
    }
    EXPECT_TRUE(h.openedUrls().empty()) << "nothing left the app";
    // From p3, three presses show p2, p1 and the first page again. Only the fourth, with no page
    // left to go back to, leaves the screen.
    for (int i = 2; i >= 0; --i) {
        SCOPED_TRACE(i);
        h.pressBack();
        ASSERT_TRUE(waitFor([&] { return showsPage(colours[i]); }));
        EXPECT_EQ(h.screenClass(), "SceneTokoLumo");
    }
    h.pressBack();
    h.frames(1);
    EXPECT_NE(dynamic_cast<TransitionFade*>(h.runningScene()), nullptr);
    h.advance(0.25);
    EXPECT_EQ(h.screenClass(), "SceneMenu");
}

TEST_F(SceneTokoLumoTest, AnOffSiteLinkOpensOutsideAndThePageStays) {
    // This address reaches the same server under another host name, so a load inside the web view
    // would be counted. The count of 0 below shows that there was none.
    const std::string elsewhere = "http://localhost:" + std::to_string(server.port()) + "/elsewhere";
    server.page(first, linkPage(0x10a040, elsewhere));
    server.page("/elsewhere", linkPage(0xc02040, "/"));
    open();
    ASSERT_TRUE(waitFor([&] { return showsPage(0x10a040); }));
    h.tap(ON_PAGE);
    ASSERT_TRUE(waitFor([&] { return !h.openedUrls().empty(); }));
    EXPECT_EQ(h.openedUrls(), std::vector<std::string>{elsewhere});
    // Gives the web view time to leave the page, if it were going to.
    settle(0.5);
    EXPECT_TRUE(showsPage(0x10a040)) << "the store page stays, without the loader";
    EXPECT_EQ(server.count("/elsewhere"), 0);
    EXPECT_EQ(h.screenClass(), "SceneTokoLumo");
}

TEST_F(SceneTokoLumoTest, CloseTappedTwiceLeavesOnce) {
    server.page(first, linkPage(0x10a040, "/"));
    open();
    ASSERT_TRUE(waitFor([&] { return showsPage(0x10a040); }));
    h.tap(CLOSE);
    // No frame runs between the two taps, so the second arrives before the fade is on stage.
    h.tap(CLOSE);
    EXPECT_EQ(touchSounds(), 1);
    EXPECT_EQ(webView(), nullptr) << "the web view is taken off at once";
    h.frames(1);
    auto* fade = dynamic_cast<TransitionFade*>(h.runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_DOUBLE_EQ(fade->duration(), 0.25);
    // Back during the fade must change nothing either: the menu still comes on time and no second
    // touch sound is played.
    h.pressBack();
    h.advance(0.25);
    EXPECT_EQ(h.screenClass(), "SceneMenu");
    EXPECT_EQ(touchSounds(), 1);
}

TEST_F(SceneTokoLumoTest, ReloadBuildsTheScreenAgainAndLoadsThePageAgain) {
    server.page(first, linkPage(0x10a040, "/"));
    open();
    ASSERT_TRUE(waitFor([&] { return showsPage(0x10a040); }));
    // Only compared with the new screen's address, never dereferenced.
    SceneTokoLumo* before = store();
    h.tap(RELOAD);
    EXPECT_EQ(touchSounds(), 1);
    h.frames(1);
    ASSERT_NE(store(), nullptr);
    EXPECT_NE(store(), before) << "a new screen, without a transition";
    EXPECT_TRUE(loader()->isVisible());
    EXPECT_FALSE(webView()->isVisible());
    ASSERT_TRUE(waitFor([&] { return showsPage(0x10a040); }));
    EXPECT_EQ(server.count(first), 2);
}

TEST_F(SceneTokoLumoTest, FramesOfAnotherSiteAndOfItsOwnLoadInsideThePage) {
    webtest::WebPageServer other;
    other.page("/widget", linkPage(0xc02040, "/"));
    server.page("/toko/late", linkPage(0x2040c0, "/"));
    server.page(first, framedPage(0x10a040, other.base() + "/widget", "/toko/late"));
    open();
    // Both frames must have been requested before the page is judged, and the late one comes only
    // a second after the load.
    ASSERT_TRUE(waitFor([&] { return server.count("/toko/late") == 1 && other.count("/widget") == 1; }));
    settle(0.5);
    EXPECT_TRUE(showsPage(0x10a040)) << "no loader over the page";
    EXPECT_TRUE(h.openedUrls().empty());
}

TEST_F(SceneTokoLumoTest, ALinkToANewWindowIsAskedForAsAnyLink) {
    const std::string elsewhere = "http://localhost:" + std::to_string(server.port()) + "/elsewhere";
    struct Case {
        std::string href;
        bool inSite;
    };
    server.page("/toko/p1", linkPage(0x2040c0, "/"));
    server.page("/elsewhere", linkPage(0xc02040, "/"));
    // In site first: it opens nothing outside, so the second case starts from no opened address.
    for (const Case& c : {Case{"/toko/p1", true}, Case{elsewhere, false}}) {
        SCOPED_TRACE(c.href);
        std::string page = linkPage(0x10a040, c.href);
        // linkPage writes a single link, so the first match is the one that gets the new-window
        // target.
        page.replace(page.find("<a "), 3, "<a target=\"_blank\" ");
        // Replaces the page of the case before under the same path; open() then starts a new
        // screen on it.
        server.page(first, page);
        open();
        ASSERT_TRUE(waitFor([&] { return showsPage(0x10a040); }));
        h.tap(ON_PAGE);
        if (c.inSite) {
            ASSERT_TRUE(waitFor([&] { return showsPage(0x2040c0); }));
            EXPECT_TRUE(h.openedUrls().empty());
        } else {
            ASSERT_TRUE(waitFor([&] { return !h.openedUrls().empty(); }));
            EXPECT_EQ(h.openedUrls(), std::vector<std::string>{elsewhere});
            settle(0.5);
            EXPECT_TRUE(showsPage(0x10a040)) << "the store page stays";
            EXPECT_EQ(h.screenClass(), "SceneTokoLumo");
            EXPECT_EQ(server.count("/elsewhere"), 0);
        }
    }
}

// The view is 643 units high; the page is 3000 pixels.
TEST_F(SceneTokoLumoTest, ALongPageIsDraggedToItsEnd) {
    server.page(first, bandsPage("/toko/next"));
    open();
    // Dragging starts only once the first band is drawn at the top row.
    ASSERT_TRUE(waitFor([&] { return pageShown() && bandAt(0) == 0; }));
    const int bottomRow = webView()->frame().height - 1;
    // The finger rises 520 units per drag. At one pixel per unit, 3000 - 643 = 2357 pixels take
    // five drags, so ten leave room for shorter scrolls.
    for (int drag = 0; drag < 10 && bandAt(bottomRow) != BANDS - 1; ++drag) {
        h.touchDown({512, 60});
        for (float y = 100; y <= 580; y += 40) {
            h.touchMove({512, y});
            // Lets the browser engine take in each move before the next; the 13 moves last about
            // 0.43 s.
            settle(1.0 / 30);
        }
        h.touchUp({512, 580});
        settle(0.2);
    }
    EXPECT_EQ(bandAt(bottomRow), BANDS - 1) << "the last band at the bottom of the view";
    EXPECT_TRUE(pageShown());
    // The whole page is one link, so a drag mistaken for a tap would show up as a request or an
    // opened address.
    EXPECT_EQ(server.count("/toko/next"), 0);
    EXPECT_TRUE(h.openedUrls().empty());
}
