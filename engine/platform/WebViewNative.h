#pragma once

// The browser engine's module: inside it only (it links WebKitGTK; the engine does not).
#include "platform/WebViewModule.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

// One line under "webview" through the engine's log.
void nativeLog(LogPriority priority, const char* format, ...) __attribute__((format(printf, 2, 3)));

// GTK's main context, shared by every page.
bool startLoop(void (*log)(LogPriority, const char*));
void pumpLoop(int most);
void idleInLoop(double seconds);

// The offscreen window and the browser view in it, with the signals that reach the web view. Only the
// page's own (main frame's) navigations are put to it; frames inside the page load as they like, and a
// request for a new window becomes a navigation of the page.
struct WebViewPage {
    const WebViewPageEvents* events;
    void* owner;
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    bool failedThisLoad = false;
    // Between the start of a page load and its first content: a redirect then is the page's.
    bool pageProvisional = false;
    // Addresses the web view asked to load, as the browser engine writes them.
    std::vector<std::string> ownLoads;
    // The last touch on the page, in page pixels: a tap there tells a frame's link from the page's.
    double touchX = -1, touchY = -1;
    // Gone with the page: an answer that comes after it finds it expired.
    std::shared_ptr<char> life = std::make_shared<char>();

    WebViewPage(const WebViewPageEvents* events, void* owner);
    ~WebViewPage();
    WebViewPage(const WebViewPage&) = delete;
    WebViewPage& operator=(const WebViewPage&) = delete;
    void load(const std::string& url);

    static gboolean onDamage(GtkWidget*, GdkEvent*, gpointer page);
    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer page);
    static GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer page);
    static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer page);
    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer page);

  private:
    void askOwner(WebKitPolicyDecision* decision, const std::string& uri);
    bool takeOwnLoad(const std::string& uri);
    void askAboutFrames(WebKitPolicyDecision* decision, const std::string& uri, bool gesture);
    void openInPage(const char* uri);
};

// Input made as GDK's own events, at page pixels from the top left.
void clickPage(WebViewPage* page, double x, double y);
void scrollPage(WebViewPage* page, double x, double y, double dx, double dy, bool stop);

} // namespace engine
