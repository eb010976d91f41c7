#include "app/Screens.h"
#include "app/StoryApp.h"

#include "base/Log.h"
#include "platform/JniHelper.h"

#include <memory>

namespace {
// Lives for the process; a second hook call replaces (and deletes) the first object.
std::unique_ptr<StoryApp> owner;
} // namespace

StoryApp* StoryApp::current() {
    return owner.get();
}

// Declared weak in JniHelper.h with C++ linkage, which is the name JNI_OnLoad calls.
void pupilandStartHook(JNIEnv*) {
    engine::log::write(engine::LogPriority::Debug, "main", "pupilandStartHook: creating the application");
    registerScreens();
    std::unique_ptr<StoryApp> previous = std::move(owner);
    owner = std::make_unique<StoryApp>();
    previous.reset();
}
