/*
 * Opens SceneMore on pages from a local server and follows it through loading, links, exit and the
 * back key. Each test registers its pages before open(), because opening the screen starts the
 * request, and then waits for a visible result or a request count instead of a fixed time. A link
 * followed after the load opens outside and replaces the screen, while the exit link and the back
 * key fade to the menu.
 */
#include "ads/SceneMore.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "web/WebPageFixture.h"

using namespace engine;

namespace {
// The middle of the 1024 by 768 design area. The link of a linkPage fills the whole view, so a tap
// here follows it.
constexpr Vec2 ON_PAGE{512, 384};
// Keeps the page from ever finishing: a picture whose server never answers.
const std::string NEVER_LOADS = "<img src=\"/never\">";

class SceneMoreTest : public webtest::WebPageFixture {
  protected:
    void SetUp() override {
        WebPageFixture::SetUp();
        BuildSettings::set(BuildSettings::Key::MoreAppsUrl, server.base());
        server.neverAnswer("/never");
        // The language is static, and the loader test leaves it at 2, so it is set again for each
        // test.
        GlobalVar::language = 0;
    }
    void open() { h.run(SceneMore::scene()); }
    // Null while a screen of another class is shown.
    SceneMore* more() const { return dynamic_cast<SceneMore*>(h.screen()); }
    // The exact comparison holds because 0.25 has an exact binary form.
    bool fadingOut() const {
        auto* fade = dynamic_cast<TransitionFade*>(h.runningScene());
        return fade && fade->duration() == 0.25;
    }
    void expectMenuAfterTheFade() {
        h.advance(0.25);
        EXPECT_EQ(h.screenClass(), "SceneMenu");
    }
};
} // namespace

TEST_F(SceneMoreTest, TheLoaderTurnsUntilThePageOfTheLanguageHasLoaded) {
    struct Case {
        int language;
        const char* request;
        const char* header;
    };
    // Pages are registered without a query, while the counts below include it. Languages 0 and 1
    // thus share one page but are told apart by their requests.
    server.page("/brand/pupi", linkPage(0x10a040, "/"));
    server.page("/brand/kivo", linkPage(0x2040c0, "/"));
    for (const Case& c : {Case{0, "/brand/pupi?lang=id", "internal/MoreApps/ID_HeaderMore.png"},
                          Case{1, "/brand/pupi?lang=en", "internal/MoreApps/EN_HeaderMore.png"},
                          Case{2, "/brand/kivo", nullptr}}) {
        SCOPED_TRACE(c.language);
        GlobalVar::language = c.language;
        open();
        EXPECT_TRUE(loader()->isVisible());
        EXPECT_FALSE(webView()->isVisible());
        // Language 2 has no header, so the search is for the Indonesian one and must find nothing.
        auto headers = h.findByPicture(c.header ? c.header : "internal/MoreApps/ID_HeaderMore.png");
        EXPECT_EQ(headers.size(), c.header ? 1u : 0u);
        for (Node* header : headers)
            EXPECT_FALSE(header->isVisible());
        const float turned = loader()->getRotation();
        h.frames(5); // 0.083 s: one turn of 30 degrees
        EXPECT_FLOAT_EQ(loader()->getRotation(), turned + 30);

        ASSERT_TRUE(waitFor([&] { return pageShown(); }));
        EXPECT_TRUE(more()->pageLoaded);
        // Each case has a request of its own, so the count is 1 although the server is shared by
        // all three.
        EXPECT_EQ(server.count(c.request), 1);
    }
}

TEST_F(SceneMoreTest, AfterTheLoadALinkOpensOutsideAndTheScreenStartsAfresh) {
    // The other app's page does not load here; the screen that followed the link says nothing of it.
    const std::string other = webtest::nowhere() + "/store/apps/details?id=com.lumostudio.other";
    server.page("/brand/pupi", linkPage(0x10a040, other));
    open();
    ASSERT_TRUE(waitFor([&] { return pageShown(); }));
    // Kept only to compare addresses; it must not be dereferenced once the screen has been
    // replaced.
    SceneMore* before = more();
    h.tap(ON_PAGE);
    ASSERT_TRUE(waitFor([&] { return !h.openedUrls().empty(); }));
    EXPECT_EQ(h.openedUrls(), std::vector<std::string>{other});
    h.frames(1); // the new scene takes the stage
    ASSERT_NE(more(), nullptr) << "replaced without a transition";
    EXPECT_NE(more(), before);
    EXPECT_FALSE(more()->pageLoaded);
    EXPECT_TRUE(loader()->isVisible());
    EXPECT_FALSE(webView()->isVisible());
    ASSERT_TRUE(waitFor([&] { return pageShown(); }));
    EXPECT_EQ(server.count("/brand/pupi?lang=id"), 2) << "the new screen loads the page again";
    // Leaves time for a late error message about the link that was followed.
    settle(0.3);
    EXPECT_TRUE(MessageBox::shown().empty());
}

TEST_F(SceneMoreTest, TheExitLinkClosesTheScreenBeforeAndAfterTheLoad) {
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        // The second round starts from an empty scene and a cleared sound list, so that one touch
        // sound is expected in both rounds.
        h.run(Scene::create());
        AudioEngine::getInstance()->clearEvents();
        // Before: the page follows the link by itself while a picture keeps it loading.
        server.page("/brand/pupi",
                    loaded ? linkPage(0x10a040, "hostapp:exit")
                           : linkPage(0x10a040, "/",
                                      "<script>location.href = 'hostapp:exit';</script>" + NEVER_LOADS));
        open();
        if (loaded) {
            ASSERT_TRUE(waitFor([&] { return pageShown(); }));
            h.tap(ON_PAGE);
        }
        ASSERT_TRUE(waitFor([&] { return fadingOut(); }));
        EXPECT_EQ(webView(), nullptr) << "the web view is taken off";
        EXPECT_EQ(touchSounds(), 1);
        EXPECT_TRUE(h.openedUrls().empty());
        expectMenuAfterTheFade();
    }
}

TEST_F(SceneMoreTest, BackDuringLoadingClosesAtOnceAndASecondPressChangesNothing) {
    server.page("/brand/pupi", linkPage(0x10a040, "/", NEVER_LOADS));
    open();
    // A request for the picture proves that the page was read and is now held in loading.
    ASSERT_TRUE(waitFor([&] { return server.count("/never") == 1; }));
    settle(0.2);
    EXPECT_TRUE(loader()->isVisible()) << "still loading";
    h.pressBack();
    EXPECT_EQ(touchSounds(), 1);
    h.frames(1);
    EXPECT_TRUE(fadingOut());
    // This press falls within the fade: it must neither sound nor start another exit.
    h.pressBack();
    EXPECT_EQ(touchSounds(), 1);
    expectMenuAfterTheFade();
}

// A frame is no link the child followed: nothing opens outside and the screen is not built again.
TEST_F(SceneMoreTest, FramesOfAnotherSiteAndOfItsOwnLoadInsideThePage) {
    // A second server has its own port, which makes its address another site.
    webtest::WebPageServer other;
    other.page("/video", linkPage(0xc02040, "/"));
    server.page("/brand/late", linkPage(0x2040c0, "/"));
    server.page("/brand/pupi", framedPage(0x10a040, other.base() + "/video", "/brand/late"));
    open();
    SceneMore* opened = more();
    // The late frame is added a second after the load, when a link would open outside and replace
    // the screen. Waiting for both requests makes sure that both frames were really asked for.
    ASSERT_TRUE(waitFor([&] { return server.count("/brand/late") == 1 && other.count("/video") == 1; }));
    settle(0.5);
    EXPECT_EQ(more(), opened);
    EXPECT_TRUE(more()->pageLoaded);
    // The colour is read at the middle of the view, which the 10-pixel frame in the corner does
    // not cover.
    EXPECT_TRUE(showsPage(0x10a040));
    EXPECT_TRUE(h.openedUrls().empty());
    EXPECT_EQ(server.count("/brand/pupi?lang=id"), 1);
}
