#pragma once

#include "platform/WebView.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>
#include <vector>

namespace engine {

// The offscreen window and the browser view in it, with the signals that reach the node. Only the page's
// own (main frame's) navigations are put to the node; frames inside the page load as they like, and a
// request for a new window becomes a navigation of the page.
struct WebView::Native {
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    bool failedThisLoad = false;
    // Between the start of a page load and its first content: a redirect then is the page's.
    bool pageProvisional = false;
    // Addresses the node asked to load, as the browser engine writes them.
    std::vector<std::string> ownLoads;
    // The last touch on the page, in page pixels: a tap there tells a frame's link from the page's.
    double touchX = -1, touchY = -1;

    explicit Native(WebView* owner);
    void destroy(WebView* owner);
    void load(const std::string& url);
    // Page pixels per design unit.
    static float pixelScale();

    static gboolean onDamage(GtkWidget*, GdkEvent*, gpointer owner);
    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer owner);
    static GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer owner);
    static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer owner);
    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer owner);

  private:
    static void askPage(WebView* owner, WebKitPolicyDecision* decision, const std::string& uri);
    bool takeOwnLoad(const std::string& uri);
    void askAboutFrames(WebView* owner, WebKitPolicyDecision* decision, const std::string& uri, bool gesture);
    void openInPage(const char* uri);
};

} // namespace engine
