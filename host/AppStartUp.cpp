#include "AppStartUp.h"

#include "base/Log.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "platform/AppRegistration.h"
#include "platform/Application.h"
#include "platform/JavaVmHost.h"
#include "platform/JniHelper.h"

#include <filesystem>
#include <string>
#include <vector>

namespace AppStartUp {
namespace {
// The desktop's VM lives for one run and runs little Java: the quick compiler alone, the simple collector,
// no performance-data file, and the stand-ins' classes mapped from the archive the build made beside their
// jar (a VM that cannot use it loads them as usual, silently).
std::vector<std::string> desktopVmOptions(const std::string& classPath) {
    std::vector<std::string> options{"-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
    const std::filesystem::path jar(classPath);
    std::filesystem::path archive = jar;
    archive.replace_extension(".jsa");
    std::error_code ignored;
    if (jar.extension() == ".jar" && std::filesystem::is_regular_file(archive, ignored)) {
        options.push_back("-XX:SharedArchiveFile=" + archive.string());
        options.push_back("-Xlog:cds=off");
        options.push_back("-Xlog:cds+dynamic=off");
    }
    return options;
}

void hostLog(engine::LogPriority priority, const std::string& text) {
    engine::log::write(priority, "host", text);
}
} // namespace

bool runStartHook(bool startJavaVm, const std::string& javaClassPath) {
    // The library registered it as it loaded.
    engine::AppRegistration::StartHook hook = engine::AppRegistration::startHook();
    bool loadedByJava = false;
    if (startJavaVm && !engine::JavaVmHost::isCreated()) {
        if (engine::JavaVmHost::create(javaClassPath, desktopVmOptions(javaClassPath)))
            loadedByJava = engine::JavaVmHost::loadLibrary();
        if (!loadedByJava) hostLog(engine::LogPriority::Warn, "no Java VM: every Java call fails cleanly");
    }
    // Loaded by the VM, the library's JNI_OnLoad has run the hook already, as on a phone.
    if (hook && !loadedByJava) hook(engine::JniHelper::getEnv());
    if (!hook) hostLog(engine::LogPriority::Info, "the library has no start hook");
    return hook != nullptr;
}

void askGLContextAttributes() {
    auto* app = engine::Application::getInstance();
    if (!app) return;
    app->initGLContextAttrs();
    engine::GLContextAttrs a = engine::GLView::getGLContextAttrs();
    hostLog(engine::LogPriority::Info,
            std::string("GL context attributes ") +
                (engine::GLView::glContextAttrsWereSet() ? "" : "(defaults) ") + "red " +
                std::to_string(a.redBits) + " green " + std::to_string(a.greenBits) + " blue " +
                std::to_string(a.blueBits) + " alpha " + std::to_string(a.alphaBits) + " depth " +
                std::to_string(a.depthBits) + " stencil " + std::to_string(a.stencilBits));
}

bool launch(engine::GLView& view) {
    if (auto* app = engine::Application::getInstance()) {
        app->applicationDidFinishLaunching();
        return true;
    }
    // What the app's launch step does to the view, so that a screen opened without it looks the same.
    view.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::FIXED_HEIGHT);
    if (view.getDesignResolutionSize().width > 1024)
        view.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director::getInstance()->setAnimationInterval(1.0 / 60);
    return false;
}

void enterBackground() {
    if (auto* app = engine::Application::getInstance()) return app->applicationDidEnterBackground();
    engine::Director::getInstance()->stopAnimation();
}

void enterForeground() {
    if (auto* app = engine::Application::getInstance()) return app->applicationWillEnterForeground();
    engine::Director::getInstance()->startAnimation();
}

} // namespace AppStartUp
