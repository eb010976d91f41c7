#pragma once

#include <string>
#include <vector>

namespace engine {

// The desktop's and the tests' Java VM, created in this process as a phone's would be there already. The
// VM comes from the JDK's libjvm, opened at run time, so that the library itself never depends on it. A
// process can create one VM, once.
class JavaVmHost {
  public:
    // Creates the VM with the class path and extra VM options ("-Xcheck:jni") and hands it to JniHelper.
    // False, with a log line, when libjvm cannot be opened, the VM cannot be made or one exists already.
    // libjvm is taken from jvmLibrary, else from $ENGINE_JVM_LIBRARY, else from the JDK found at build
    // time.
    static bool create(const std::string& classPath, const std::vector<std::string>& vmOptions = {},
                       const std::string& jvmLibrary = {});
    static bool isCreated();

    // Has the Java stand-in of the activity load this library with System.load, as the phone's activity
    // does: JNI_OnLoad runs, and the native callbacks resolve by their exported names.
    static bool loadLibrary(const std::string& activityClass = "com/lumostudio/desktop/DesktopActivity",
                            const std::string& libraryPath = ownLibraryPath());

    // The file this library was loaded from.
    static std::string ownLibraryPath();
};

} // namespace engine
