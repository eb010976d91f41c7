#pragma once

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

    // Opens the address outside the app. Every address is recorded; the desktop hands it to the system's
    // opener as one argument (never through a shell) only when that is switched on.
    bool openURL(const std::string& url);
    std::string getVersion() const;

    static void setVersionText(const std::string& version);
    static void setDesktopOpenEnabled(bool enabled);
    static const std::vector<std::string>& openedUrls();
    static void clearOpenedUrls();

  protected:
    Application();
};

} // namespace engine
