#pragma once

#include "scene/Node.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class EventListenerMouse;
class EventListenerTouchOneByOne;
struct WebViewPage;

// A web page shown in a node. On the desktop a real browser engine (WebKitGTK, in a module of its own
// that the first web view opens) renders the page off screen at the node's size; the renderer draws its
// pixels at the node's place, and touches on the node reach the page as on a phone: a finger that moves
// scrolls the page, one that does not clicks, and the desktop's wheel scrolls too. Without a display, or
// without the module, the browser engine cannot start: the view logs one line and every load fails. Anchor
// in the centre; main thread only.
class WebView : public Node {
  public:
    // Asked before every navigation of the page (a load, a followed link, a link that would open a new
    // window, going back, each redirect), not of the frames inside it: true lets it go on.
    using ShouldStartLoading = std::function<bool(WebView* sender, const std::string& url)>;
    using LoadEvent = std::function<void(WebView* sender, const std::string& url)>;

    static RefPtr<WebView> create();
    WebView();
    ~WebView() override;
    const char* typeName() const override { return "WebView"; }

    void loadURL(const std::string& url);
    // The page is laid out in design units and scaled to the node's pixels, whatever the window's size.
    void setScalesPageToFit(bool fit);
    bool canGoBack() const;
    void goBack();

    void setOnShouldStartLoading(ShouldStartLoading callback) { _shouldStartLoading = std::move(callback); }
    void setOnDidFinishLoading(LoadEvent callback) { _didFinishLoading = std::move(callback); }
    // A refused navigation and a load cut short by another are not failures.
    void setOnDidFailLoading(LoadEvent callback) { _didFailLoading = std::move(callback); }

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void onExit() override;

    // The page as last drawn: premultiplied ARGB words, row after row; the generation changes with every
    // new picture.
    struct Frame {
        int width = 0, height = 0;
        const uint32_t* pixels = nullptr;
        uint64_t generation = 0;
    };
    Frame frame();

  private:
    // What the browser engine's page calls: the members below.
    struct PageEvents;
    // Page pixels per design unit.
    static float pixelScale();
    bool askShouldStartLoading(const std::string& url);
    void reportFinished(const std::string& url);
    void reportFailed(const std::string& url);
    void resizePage();
    void failLater(const std::string& url);
    bool claimsTouch(Vec2 worldPoint) const;
    void touchBegan(Vec2 worldPoint);
    void touchMoved(Vec2 worldPoint);
    void touchEnded(bool cancelled);
    // Page pixels from the top left.
    void pagePoint(Vec2 worldPoint, double& x, double& y) const;
    void sendClick(Vec2 worldPoint);
    void sendScroll(Vec2 worldPoint, double dx, double dy, bool stop);

    enum class Finger { Up, Resting, Scrolling };

    WebViewPage* _page = nullptr;
    ShouldStartLoading _shouldStartLoading;
    LoadEvent _didFinishLoading, _didFailLoading;
    RefPtr<EventListenerTouchOneByOne> _touches;
    RefPtr<EventListenerMouse> _wheel;
    Finger _finger = Finger::Up;
    Vec2 _fingerStart, _fingerLast;
    bool _fitToNode = false;
    bool _damaged = false;
    std::vector<uint32_t> _pixels;
    int _pixelsWide = 0, _pixelsHigh = 0;
    uint64_t _generation = 0;
};

} // namespace engine
