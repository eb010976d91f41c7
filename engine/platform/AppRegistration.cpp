#include "platform/AppRegistration.h"

#include <utility>

namespace engine {
namespace {
struct Registered {
    std::string name = "engine";
    AppRegistration::StartHook hook = nullptr;
};

// Made on first use: an app registers from a static initialiser, in whatever order the loader runs them.
Registered& registered() {
    static Registered app;
    return app;
}
} // namespace

bool AppRegistration::add(std::string name, StartHook hook) {
    registered() = {std::move(name), hook};
    return true;
}

const std::string& AppRegistration::name() {
    return registered().name;
}

AppRegistration::StartHook AppRegistration::startHook() {
    return registered().hook;
}

} // namespace engine
