#pragma once

#include <jni.h>

#include <string>

namespace engine {

// What the app tells the engine as its library loads, so that the engine itself names no app: the name it
// goes by (the default writable folder, the Java threads the engine attaches) and its start hook, which
// JNI_OnLoad runs once the VM is kept. Registered before the engine starts a thread, read-only afterwards.
class AppRegistration {
  public:
    using StartHook = void (*)(JNIEnv* env);

    // A later registration replaces the earlier one. True, so that a library can register from the
    // initialiser of a constant.
    static bool add(std::string name, StartHook hook);
    // "engine" until an app registers.
    static const std::string& name();
    // Null until an app registers.
    static StartHook startHook();
};

} // namespace engine
