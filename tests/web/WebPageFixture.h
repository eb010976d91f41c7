#pragma once

#include "app/StartHook.h"
#include "backend/EngineRun.h"
#include "common/BuildSettings.h"
#include "common/GlobalVar.h"
#include "platform/Application.h"
#include "platform/JniHelper.h"
#include "platform/MessageBox.h"
#include "platform/UserDefault.h"
#include "platform/WebView.h"
#include "platform/WebViewLoop.h"
#include "scene/Sprite.h"
#include "support/Harness.h"
#include "web/WebPageServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace webtest {

// Pages served on 127.0.0.1 and shown by the real browser engine: the app runs headless, and each frame
// gives its idle time to the browser engine as a window run does.
class WebPageFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(engine::WebViewLoop::start())
            << "the web page tests need a display: run them under xvfb-run";
        if (!engine::Application::getInstance()) pupilandStartHook(nullptr);
        engine::MessageBox::clearShown();
        h.loadAppPacks();
        // The menu that the pages return to opens without its first-start announcement.
        engine::UserDefault::getInstance()->setBoolForKey("FirstLumoDialogUpdate", false);
    }
    void TearDown() override { engine::MessageBox::clearShown(); }

    // Frames until the condition holds; false after a minute of app time, which a loaded machine never
    // needs for a page from this machine.
    bool waitFor(const std::function<bool()>& done, double seconds = 60) {
        for (double waited = 0; waited < seconds; waited += engine::EngineRun::FRAME) {
            if (done()) return true;
            h.frames(1);
            engine::WebViewLoop::idle(engine::EngineRun::FRAME);
        }
        return done();
    }
    // Frames for that much app time, the browser engine running meanwhile.
    void settle(double seconds) {
        waitFor([] { return false; }, seconds);
    }

    engine::WebView* webView() const {
        for (engine::Node* n : h.nodes())
            if (auto* view = dynamic_cast<engine::WebView*>(n)) return view;
        return nullptr;
    }
    engine::Node* loader() const {
        auto found = h.findByPicture("internal/Loader.png");
        return found.empty() ? nullptr : found.front();
    }
    bool pageShown() const {
        engine::WebView* view = webView();
        return view && view->isVisible() && loader() && !loader()->isVisible();
    }
    // The colour at the middle of the page as the browser engine last drew it, as 0xRRGGBB.
    uint32_t pageColour() const {
        engine::WebView* view = webView();
        if (!view) return 0xffffffff;
        engine::WebView::Frame frame = view->frame();
        if (!frame.pixels) return 0xffffffff;
        return frame.pixels[static_cast<size_t>(frame.height / 2) * frame.width + frame.width / 2] & 0xffffff;
    }
    bool showsPage(uint32_t colour) const { return pageShown() && pageColour() == colour; }

    // A page of one colour that is one link, with a frame from another address and, a second after the
    // load, a frame of its own site.
    static std::string framedPage(uint32_t colour, const std::string& frame, const std::string& lateFrame) {
        return linkPage(
            colour, "/",
            "<iframe src=\"" + frame +
                "\" style=\"position:fixed;left:0;top:0;width:10px;height:10px;border:0\"></iframe>"
                "<script>onload = function() { setTimeout(function() {"
                " var f = document.createElement('iframe'); f.src = '" +
                lateFrame +
                "'; f.style.display = 'none'; document.body.appendChild(f); }, 1000); };"
                "</script>");
    }

    // A long page of bands BAND pixels high, each in a colour of its own, all of it one link.
    static constexpr int BANDS = 30, BAND = 100;
    static uint32_t bandColour(int i) {
        return 0x100000u * static_cast<uint32_t>(i % 16) + 0x8000u * static_cast<uint32_t>(i / 16) + 0x40u;
    }
    static std::string bandsPage(const std::string& href) {
        std::string html = "<!DOCTYPE html><html><head><style>body{margin:0}a{display:block}div{height:" +
                           std::to_string(BAND) + "px}</style></head><body><a href=\"" + href + "\">";
        for (int i = 0; i < BANDS; ++i) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%06x", bandColour(i));
            html += std::string("<div style=\"background:#") + hex + "\"></div>";
        }
        return html + "</a></body></html>";
    }
    // The band shown at a row of the web view as last drawn (rows from the top), -1 for none.
    int bandAt(int row) const {
        engine::WebView* view = webView();
        engine::WebView::Frame frame = view ? view->frame() : engine::WebView::Frame{};
        if (!frame.pixels || row < 0 || row >= frame.height) return -1;
        const uint32_t colour =
            frame.pixels[static_cast<size_t>(row) * frame.width + frame.width / 2] & 0xffffff;
        for (int i = 0; i < BANDS; ++i)
            if (bandColour(i) == colour) return i;
        return -1;
    }

    int touchSounds() const {
        int n = 0;
        for (auto& e : h.sounds())
            if (e.file == "sfx/touch.ogg") ++n;
        return n;
    }

    // A page of one colour that is one link, so a tap anywhere on it follows the link.
    static std::string linkPage(uint32_t colour, const std::string& href, const std::string& extra = "") {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06x", colour & 0xffffff);
        return std::string("<!DOCTYPE html><html><head><style>html,body{margin:0;height:100%;background:") +
               hex +
               "}a{position:fixed;left:0;top:0;right:0;bottom:0;display:block}</style></head><body><a "
               "href=\"" +
               href + "\"></a>" + extra + "</body></html>";
    }

    WebPageServer server;
    test::Harness h;
};

} // namespace webtest
