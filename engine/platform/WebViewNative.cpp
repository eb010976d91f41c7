#include "platform/WebViewNative.h"

#include <cstdio>

namespace engine {
namespace {
// While the browser engine is inside one of our signal handlers its widgets stay; a page that goes away
// then is torn down once the loop is idle.
int handlersRunning = 0;
// Holds the page's web view too, so that a handler may let it go: the page then goes after the handler.
class HandlerScope {
  public:
    explicit HandlerScope(const WebViewPage& page) : _events(page.events), _owner(page.owner) {
        ++handlersRunning;
        _events->retain(_owner);
    }
    ~HandlerScope() {
        _events->release(_owner);
        --handlersRunning;
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

  private:
    const WebViewPageEvents* _events;
    void* _owner;
};

// Neither is the page failing: a navigation we refused (a redirect, say) and a load another one replaced.
bool isFailure(const GError* error) {
    if (g_error_matches(error, WEBKIT_POLICY_ERROR,
                        WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
        return false;
    return !g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
}

std::string currentUri(WebKitWebView* view) {
    const char* uri = webkit_web_view_get_uri(view);
    return uri ? uri : "";
}

std::string requestUri(WebKitNavigationAction* action) {
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    return uri ? uri : "";
}

// The browser engine writes an address its own way (a root path added, say).
std::string normalised(const std::string& url) {
    WebKitURIRequest* request = webkit_uri_request_new(url.c_str());
    const char* uri = webkit_uri_request_get_uri(request);
    std::string written = uri ? uri : url;
    g_object_unref(request);
    return written;
}

constexpr size_t MOST_OWN_LOADS_KEPT = 8;
// Run in a world of its own, out of the page's reach. True when the navigation is a frame's: the page has
// frames, and either nobody tapped (a frame loading, or a script in one) or the tap landed on a frame.
constexpr const char* FRAME_PROBE = "(function(gesture, x, y) {"
                                    "  if (!document.querySelector('iframe, frame')) return false;"
                                    "  if (!gesture) return true;"
                                    "  var hit = document.elementFromPoint(x, y);"
                                    "  return !!hit && (hit.tagName == 'IFRAME' || hit.tagName == 'FRAME');"
                                    "})(%s, %f, %f)";
constexpr const char* PROBE_WORLD = "engine-frame-probe";

struct Probe {
    std::weak_ptr<char> life;
    WebViewPage* page;
    WebKitPolicyDecision* decision;
    std::string uri;
};
} // namespace

WebViewPage::WebViewPage(const WebViewPageEvents* pageEvents, void* pageOwner)
    : events(pageEvents), owner(pageOwner) {
    window = gtk_offscreen_window_new();
    view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    // Offscreen there is no GL surface to composite into; the page is painted in software.
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(window, "damage-event", G_CALLBACK(&WebViewPage::onDamage), this);
    g_signal_connect(view, "decide-policy", G_CALLBACK(&WebViewPage::onDecidePolicy), this);
    g_signal_connect(view, "create", G_CALLBACK(&WebViewPage::onCreate), this);
    g_signal_connect(view, "load-changed", G_CALLBACK(&WebViewPage::onLoadChanged), this);
    g_signal_connect(view, "load-failed", G_CALLBACK(&WebViewPage::onLoadFailed), this);
    gtk_widget_show_all(window);
}

// Destroying the window ends the page's web process.
WebViewPage::~WebViewPage() {
    g_signal_handlers_disconnect_by_data(window, this);
    g_signal_handlers_disconnect_by_data(view, this);
    webkit_web_view_stop_loading(view);
    if (handlersRunning == 0) {
        gtk_widget_destroy(window);
        return;
    }
    g_idle_add(
        [](gpointer widget) -> gboolean {
            gtk_widget_destroy(GTK_WIDGET(widget));
            return G_SOURCE_REMOVE;
        },
        window);
}

void WebViewPage::load(const std::string& url) {
    ownLoads.push_back(normalised(url));
    if (ownLoads.size() > MOST_OWN_LOADS_KEPT) ownLoads.erase(ownLoads.begin());
    webkit_web_view_load_uri(view, url.c_str());
}

// Loads asked for before this one never came to a decision: they were replaced.
bool WebViewPage::takeOwnLoad(const std::string& uri) {
    for (size_t i = ownLoads.size(); i-- > 0;)
        if (ownLoads[i] == uri) {
            ownLoads.erase(ownLoads.begin(), ownLoads.begin() + static_cast<ptrdiff_t>(i) + 1);
            return true;
        }
    return false;
}

gboolean WebViewPage::onDamage(GtkWidget*, GdkEvent*, gpointer data) {
    auto* page = static_cast<WebViewPage*>(data);
    page->events->damaged(page->owner);
    return FALSE;
}

gboolean WebViewPage::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer data) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const std::string uri = requestUri(action);
    WebViewPage& page = *static_cast<WebViewPage*>(data);
    HandlerScope scope(page);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(decision);
        page.openInPage(uri.c_str());
        return TRUE;
    }
    // The browser engine does not say which frame navigates; what the page surely does is asked at once.
    const bool own =
        page.takeOwnLoad(uri) ||
        webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_BACK_FORWARD ||
        (webkit_navigation_action_is_redirect(action) && page.pageProvisional);
    if (!own) {
        page.askAboutFrames(decision, uri, webkit_navigation_action_is_user_gesture(action));
        return TRUE;
    }
    page.askOwner(decision, uri);
    return TRUE;
}

void WebViewPage::askOwner(WebKitPolicyDecision* decision, const std::string& uri) {
    if (events->shouldStartLoading(owner, uri.c_str()))
        webkit_policy_decision_use(decision);
    else
        webkit_policy_decision_ignore(decision);
}

// The decision waits for the page's answer: whether the navigation is a frame's.
void WebViewPage::askAboutFrames(WebKitPolicyDecision* decision, const std::string& uri, bool gesture) {
    const double zoom = webkit_web_view_get_zoom_level(view);
    char script[512];
    std::snprintf(script, sizeof script, FRAME_PROBE, gesture && touchX >= 0 ? "true" : "false",
                  touchX / zoom, touchY / zoom);
    auto* probe = new Probe{life, this, WEBKIT_POLICY_DECISION(g_object_ref(decision)), uri};
    webkit_web_view_evaluate_javascript(
        view, script, -1, PROBE_WORLD, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<Probe> probe(static_cast<Probe*>(data));
            GError* error = nullptr;
            JSCValue* value =
                webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
            const bool frame = value && jsc_value_is_boolean(value) && jsc_value_to_boolean(value);
            if (value) g_object_unref(value);
            if (error) g_error_free(error);
            if (frame) {
                webkit_policy_decision_use(probe->decision);
            } else if (probe->life.expired()) {
                webkit_policy_decision_ignore(probe->decision);
            } else {
                HandlerScope scope(*probe->page);
                probe->page->askOwner(probe->decision, probe->uri);
            }
            g_object_unref(probe->decision);
        },
        probe);
}

// A phone's web view has one window: what would open a new one loads in the page, asked for as any load.
void WebViewPage::openInPage(const char* uri) {
    if (!uri || !*uri || g_str_has_prefix(uri, "about:")) {
        nativeLog(LogPriority::Info, "a new window without an address (%s) is not opened", uri ? uri : "");
        return;
    }
    load(uri);
}

GtkWidget* WebViewPage::onCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer data) {
    WebViewPage& page = *static_cast<WebViewPage*>(data);
    HandlerScope scope(page);
    page.openInPage(requestUri(action).c_str());
    return nullptr;
}

void WebViewPage::onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    WebViewPage& page = *static_cast<WebViewPage*>(data);
    HandlerScope scope(page);
    if (event == WEBKIT_LOAD_STARTED) page.failedThisLoad = false;
    page.pageProvisional = event == WEBKIT_LOAD_STARTED || event == WEBKIT_LOAD_REDIRECTED;
    // A failed load finishes too; that is no page shown.
    if (event == WEBKIT_LOAD_FINISHED && !page.failedThisLoad)
        page.events->finished(page.owner, currentUri(view).c_str());
}

// Handled, so that the browser engine loads no error page of its own, which would cut the next load.
gboolean WebViewPage::onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error,
                                   gpointer data) {
    WebViewPage& page = *static_cast<WebViewPage*>(data);
    HandlerScope scope(page);
    page.failedThisLoad = true;
    page.pageProvisional = false;
    if (isFailure(error)) {
        nativeLog(LogPriority::Info, "%s did not load: %s", uri ? uri : "", error->message);
        page.events->failed(page.owner, uri ? uri : "");
    }
    return TRUE;
}

} // namespace engine
