#include "platform/Application.h"

#include "base/EngineEvents.h"
#include "base/Log.h"
#include "director/Director.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {
namespace {
Application* instance = nullptr;
std::string versionText = "1.0";
bool desktopOpen = false;
std::vector<std::string> opened;

bool openOnDesktop(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        logWarn("could not start %s for %s", program.c_str(), url.c_str());
        return false;
    }
    // The opener forks its own viewer and returns at once.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

Application* Application::getInstance() {
    return instance;
}

Application::Application() {
    instance = this;
}

Application::~Application() {
    if (instance == this) instance = nullptr;
}

void Application::setAnimationInterval(float interval) {
    Director::getInstance()->setAnimationInterval(interval);
}

void Application::initGLContextAttrs() {}

bool Application::openURL(const std::string& url) {
    opened.push_back(url);
    events::emit("open-url", {{"url", url}});
    log::write(LogPriority::Info, "engine", "open URL " + url);
    if (url.empty()) return false;
    return desktopOpen ? openOnDesktop(url) : true;
}

std::string Application::getVersion() const {
    return versionText;
}

void Application::setVersionText(const std::string& version) {
    versionText = version;
}
void Application::setDesktopOpenEnabled(bool enabled) {
    desktopOpen = enabled;
}
const std::vector<std::string>& Application::openedUrls() {
    return opened;
}
void Application::clearOpenedUrls() {
    opened.clear();
}

} // namespace engine
