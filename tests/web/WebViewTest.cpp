#include "director/Director.h"
#include "web/WebPageFixture.h"

using namespace engine;

namespace {

// A web view on the blank stage with its three handlers written down.
class WebViewTest : public webtest::WebPageFixture {
  protected:
    WebView* place(Size size = {400, 300}) {
        auto view = WebView::create();
        view->setPosition(512, 384);
        view->setContentSize(size);
        view->setOnShouldStartLoading([this](WebView*, const std::string& url) {
            asked.push_back(url);
            return url.find(refuse.empty() ? "\x01" : refuse) == std::string::npos;
        });
        view->setOnDidFinishLoading([this](WebView*, const std::string& url) { finished.push_back(url); });
        view->setOnDidFailLoading([this](WebView*, const std::string& url) { failed.push_back(url); });
        h.runningScene()->addChild(view);
        return view.get();
    }
    bool reported() const { return !finished.empty() || !failed.empty(); }

    std::string refuse; // addresses holding this are refused
    std::vector<std::string> asked, finished, failed;
};
} // namespace

TEST_F(WebViewTest, WhatCountsAsFinishedAndAsFailed) {
    server.page("/page", linkPage(0x10a040, "/"));
    server.redirect("/hop", "/landing");
    server.page("/landing", linkPage(0x2040c0, "/"));
    server.neverAnswer("/slow");
    const std::string nowhere = webtest::nowhere() + "/";
    struct Case {
        const char* name;
        std::vector<std::string> loads; // one after the other
        std::string refuse;
        std::vector<std::string> finished, failed;
    };
    const std::string b = server.base();
    for (const Case& c : {
             Case{"a page that is not there is still a page", {b + "/missing"}, "", {b + "/missing"}, {}},
             Case{"nothing answers", {nowhere}, "", {}, {nowhere}},
             Case{"a redirect followed", {b + "/hop"}, "", {b + "/landing"}, {}},
             Case{"a redirect refused is no failure", {b + "/hop"}, "/landing", {}, {}},
             Case{"a load refused reaches nothing", {b + "/page"}, "/page", {}, {}},
             Case{"a load cut short by the next is no failure",
                  {b + "/slow", b + "/page"},
                  "",
                  {b + "/page"},
                  {}},
         }) {
        SCOPED_TRACE(c.name);
        asked.clear(), finished.clear(), failed.clear();
        refuse = c.refuse;
        WebView* view = place();
        for (size_t i = 0; i < c.loads.size(); ++i) {
            // The next load comes while the one before is on its way to the server.
            if (i > 0) {
                const std::string before = c.loads[i - 1].substr(b.size());
                ASSERT_TRUE(waitFor([&] { return server.count(before) > 0; }));
            }
            view->loadURL(c.loads[i]);
        }
        if (!c.finished.empty() || !c.failed.empty()) {
            ASSERT_TRUE(waitFor([&] { return reported(); }));
        }
        settle(0.5); // and nothing more comes
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(failed, c.failed);
        view->removeFromParent();
    }
    EXPECT_EQ(server.count("/landing"), 1) << "only the redirect that was let through arrived";
    EXPECT_EQ(server.count("/page"), 1) << "the refused load never left";
}

TEST_F(WebViewTest, EveryNavigationIsAskedForFirst) {
    server.redirect("/hop", "/landing");
    server.page("/landing", linkPage(0x2040c0, "/next"));
    server.page("/next", linkPage(0xc02040, "/"));
    WebView* view = place();
    view->setVisible(false);
    view->loadURL(server.base() + "/hop");
    ASSERT_TRUE(waitFor([&] { return reported(); }));
    EXPECT_EQ(asked, (std::vector<std::string>{server.base() + "/hop", server.base() + "/landing"}));
    EXPECT_FALSE(view->canGoBack());

    h.tap({512, 384});
    settle(0.3);
    EXPECT_EQ(server.count("/next"), 0) << "a hidden view takes no touch";
    view->setVisible(true);
    h.tap({512, 384});
    ASSERT_TRUE(waitFor([&] { return finished.size() == 2; }));
    EXPECT_EQ(asked.back(), server.base() + "/next");
    EXPECT_EQ(finished.back(), server.base() + "/next");

    ASSERT_TRUE(view->canGoBack());
    view->goBack();
    ASSERT_TRUE(waitFor([&] { return finished.size() == 3; }));
    EXPECT_EQ(asked.back(), server.base() + "/landing") << "going back is asked for too";
    EXPECT_TRUE(failed.empty());
}

// The page is laid out in design units and drawn at the window's pixels: at twice the design size a box
// half the node wide still covers half of the picture.
TEST_F(WebViewTest, APageFittedToTheNodeKeepsItsLayoutAtAnyWindowSize) {
    GLView* window = Director::getInstance()->getOpenGLView();
    window->setFrameSize(2048, 1536);
    window->setDesignResolutionSize(1024, 768, ResolutionPolicy::SHOW_ALL);
    server.page("/half", "<html><body style=\"margin:0;background:#2040c0\">"
                         "<div style=\"width:200px;height:300px;background:#10a040\"></div></body></html>");
    for (bool fit : {true, false}) {
        SCOPED_TRACE(fit);
        finished.clear();
        WebView* view = place({400, 300});
        view->setScalesPageToFit(fit);
        view->loadURL(server.base() + "/half");
        ASSERT_TRUE(waitFor([&] { return !finished.empty() && view->frame().pixels; }));
        settle(0.2);
        WebView::Frame frame = view->frame();
        ASSERT_EQ(frame.width, 800);
        ASSERT_EQ(frame.height, 600);
        const uint32_t atThreeEighths = frame.pixels[300 * 800 + 300] & 0xffffff;
        EXPECT_EQ(atThreeEighths, fit ? 0x10a040u : 0x2040c0u);
        view->removeFromParent();
    }
}

// Another site's frame that moves on by itself to a page that is one link, and after the load a frame
// of the page's own site; then a tap on the frame, and one on the page beside it.
TEST_F(WebViewTest, OnlyThePageIsAskedForItsFramesLoadInsideIt) {
    webtest::WebPageServer other;
    other.page("/ad", "<html><body><script>location.href = '/ad-shown';</script></body></html>");
    other.page("/ad-shown", linkPage(0xc02040, "/ad-tapped"));
    other.page("/ad-tapped", linkPage(0xa0a010, "/"));
    server.page("/late", linkPage(0x2040c0, "/"));
    server.page("/framed",
                linkPage(0x10a040, "/next",
                         "<iframe src=\"" + other.base() +
                             "/ad\" style=\"position:fixed;left:0;top:0;width:200px;height:150px;border:0;"
                             "z-index:1\"></iframe><script>onload = function() { setTimeout(function() {"
                             " var f = document.createElement('iframe'); f.src = '/late';"
                             " document.body.appendChild(f); }, 1000); };</script>"));
    server.page("/next", linkPage(0x2040c0, "/"));
    WebView* view = place();
    view->loadURL(server.base() + "/framed");
    ASSERT_TRUE(waitFor([&] { return server.count("/late") == 1 && other.count("/ad-shown") == 1; }));
    settle(0.5);
    EXPECT_EQ(asked, std::vector<std::string>{server.base() + "/framed"});
    EXPECT_EQ(finished, std::vector<std::string>{server.base() + "/framed"});

    h.tap({412, 459}); // on the frame, in the page's top left corner
    ASSERT_TRUE(waitFor([&] { return other.count("/ad-tapped") == 1; }));
    settle(0.3);
    EXPECT_EQ(asked.size(), 1u) << "the frame's own link stays in the frame";
    h.tap({612, 300});
    ASSERT_TRUE(waitFor([&] { return finished.size() == 2; }));
    EXPECT_EQ(asked.back(), server.base() + "/next");
    EXPECT_TRUE(failed.empty());
}

// A page whose frame is sent on by its server: the frame's redirect loads inside the page unasked, while
// the page itself is not loading. Going back from that page, which holds a frame, is the page's own
// navigation: asked for, and finished.
TEST_F(WebViewTest, AFramesRedirectIsNotThePagesAndGoingBackFromAFramedPageIs) {
    server.page("/first", linkPage(0x10a040, "/"));
    server.redirect("/frame", "/frame-moved");
    server.page("/frame-moved", linkPage(0xc02040, "/"));
    server.page("/framed", linkPage(0x2040c0, "/",
                                    "<script>onload = function() { var f = document.createElement('iframe');"
                                    " f.src = '/frame'; document.body.appendChild(f); };</script>"));
    const std::string first = server.base() + "/first", framed = server.base() + "/framed";
    WebView* view = place();
    view->loadURL(first);
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }));
    view->loadURL(framed);
    ASSERT_TRUE(waitFor([&] { return server.count("/frame-moved") == 1; }));
    settle(0.5);
    EXPECT_EQ(asked, (std::vector<std::string>{first, framed}));
    EXPECT_EQ(finished, (std::vector<std::string>{first, framed}));

    ASSERT_TRUE(view->canGoBack());
    view->goBack();
    ASSERT_TRUE(waitFor([&] { return finished.size() == 3; }));
    EXPECT_EQ(asked, (std::vector<std::string>{first, framed, first}));
    EXPECT_EQ(finished.back(), first);
    EXPECT_TRUE(failed.empty());
}

// What would open a new window is asked for as a navigation of the page, and loads in it when let through.
TEST_F(WebViewTest, ANewWindowIsANavigationOfThePage) {
    struct Case {
        const char* name;
        std::string opener; // what the tap on the page does
        bool letThrough;
    };
    server.page("/next", linkPage(0x2040c0, "/"));
    const std::string next = server.base() + "/next";
    for (const Case& c : {
             Case{"a script opening a window",
                  "<a href=\"#\" onclick=\"window.open('/next'); return false\">", true},
             Case{"a link to a new window", "<a target=\"_blank\" href=\"/next\">", true},
             Case{"a new window refused", "<a target=\"_blank\" href=\"/next\">", false},
         }) {
        SCOPED_TRACE(c.name);
        asked.clear(), finished.clear();
        refuse = c.letThrough ? "" : "/next";
        const int before = server.count("/next");
        server.page("/opener", "<!DOCTYPE html><html><head><style>html,body{margin:0;height:100%}a{position:"
                               "fixed;left:0;top:0;right:0;bottom:0;display:block;background:#10a040}</style>"
                               "</head><body>" +
                                   c.opener + "</a></body></html>");
        WebView* view = place();
        view->loadURL(server.base() + "/opener");
        ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }));
        h.tap({512, 384});
        ASSERT_TRUE(waitFor([&] { return asked.size() == 2; }));
        EXPECT_EQ(asked.back(), next);
        if (c.letThrough) {
            ASSERT_TRUE(waitFor([&] { return finished.size() == 2; }));
            EXPECT_EQ(finished.back(), next);
        }
        settle(0.3);
        EXPECT_EQ(asked.size(), 2u) << "asked once";
        EXPECT_EQ(server.count("/next") - before, c.letThrough ? 1 : 0);
        view->removeFromParent();
    }
}
