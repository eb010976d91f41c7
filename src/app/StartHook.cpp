#include "app/StartHook.h"

#include "app/Screens.h"
#include "app/StoryApp.h"

#include "base/Log.h"
#include "platform/AppRegistration.h"

#include <memory>

namespace {
// Lives for the process; a second hook call replaces (and deletes) the first object.
std::unique_ptr<StoryApp> owner;
} // namespace

StoryApp* StoryApp::current() {
    return owner.get();
}

void pupilandStartHook(JNIEnv*) {
    engine::log::write(engine::LogPriority::Debug, "main", "pupilandStartHook: creating the application");
    registerScreens();
    std::unique_ptr<StoryApp> previous = std::move(owner);
    owner = std::make_unique<StoryApp>();
    previous.reset();
}

namespace {
// As the library loads: before the VM calls JNI_OnLoad, and before a host or a test looks for the hook.
const bool registered = engine::AppRegistration::add("pupiland", pupilandStartHook);
} // namespace
