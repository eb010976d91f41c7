#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The app's application object derives from this; the engine (here: the host) calls its steps. Creating
// one makes it the instance.
class Application {
  public:
    static Application* getInstance();
    virtual ~Application();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void setAnimationInterval(float interval);
    virtual void initGLContextAttrs();

    // Opens a web address (http or https, with a host) outside the app; anything else is refused with a
    // log line. Accepted addresses are recorded, and handed to the desktop's opener when there is one.
    // False when refused or when the opener could not be started.
    bool openURL(const std::string& url);
    std::string getVersion() const;

    static void setVersionText(const std::string& version);
    // The desktop's opener (a window run: "xdg-open"); empty, the default, only records (headless, tests).
    static void setDesktopOpener(const std::string& program);
    // At least the last KEPT_URLS addresses, oldest first.
    static constexpr size_t KEPT_URLS = 256;
    static const std::vector<std::string>& openedUrls();
    static void clearOpenedUrls();

  protected:
    Application();
};

} // namespace engine
