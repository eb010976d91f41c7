/*
 * Holds the current application object and the state shared by the whole app: the version text and
 * the web addresses opened. openURL() checks an address, records it, hands it to the desktop's
 * opener if one is set, and reports the outcome as an event and a log line.
 */
#include "platform/Application.h"

#include "base/EngineEvents.h"
#include "base/KeepLatest.h"
#include "base/Log.h"
#include "director/Director.h"
#include "platform/ApplicationOpener.h"
#include "platform/WebAddress.h"

namespace engine {
namespace {
Application* instance = nullptr;
std::string versionText = "1.0";
std::vector<std::string> opened;
} // namespace

Application* Application::getInstance() {
    return instance;
}

Application::Application() {
    instance = this;
}

Application::~Application() {
    // An object created later may have taken over as the instance; destroying the older one must
    // leave it in place.
    if (instance == this) instance = nullptr;
}

void Application::setAnimationInterval(float interval) {
    Director::getInstance()->setAnimationInterval(interval);
}

void Application::initGLContextAttrs() {}

bool Application::openURL(const std::string& url) {
    WebAddressCheck check = checkWebAddress(url);
    if (!check.accepted) {
        events::emit("open-url", {{"url", url}, {"result", "refused"}});
        logWarn("refused to open %s: %s", printableAddress(url).c_str(), check.reason);
        return false;
    }
    // Recorded before the opener runs, so an address whose opener fails to start is listed too.
    opened.push_back(url);
    keepLatest(opened, KEPT_URLS);
    auto& opener = ApplicationOpener::instance();
    // Without a program nothing is started and the address counts as handed on; otherwise a
    // process id of 0 means failure.
    bool handedOn = opener.program().empty() || opener.start(url) != 0;
    events::emit("open-url", {{"url", url}, {"result", handedOn ? "opened" : "failed"}});
    log::write(LogPriority::Info, "engine", "open URL " + printableAddress(url));
    return handedOn;
}

std::string Application::getVersion() const {
    return versionText;
}

void Application::setVersionText(const std::string& version) {
    versionText = version;
}
void Application::setDesktopOpener(const std::string& program) {
    ApplicationOpener::instance().setProgram(program);
}
const std::vector<std::string>& Application::openedUrls() {
    return opened;
}
void Application::clearOpenedUrls() {
    opened.clear();
}

} // namespace engine
