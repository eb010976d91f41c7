/*
 * Starts a Java VM inside a desktop or test process and connects it to JniHelper. create() chooses
 * a library file, opens it, resolves JNI_CreateJavaVM by name, and gives the new VM and its class
 * loader to JniHelper. loadLibrary() needs that to have happened, because it calls a static Java
 * method through JniHelper. The VM's printed messages come back through printHook() into the
 * engine log.
 */
#include "platform/JavaVmHost.h"

#include "base/Log.h"
#include "platform/JniHelper.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <jni.h>

#ifndef ENGINE_JVM_LIBRARY
#define ENGINE_JVM_LIBRARY "libjvm.so"
#endif

namespace engine {
namespace {
constexpr const char* TAG = "jni";
using CreateJavaVm = jint (*)(JavaVM**, void**, void*);

// Set just before JNI_CreateJavaVM is called and never reset. A failure before that point, such as
// a library that does not open, leaves it false, so create() may be tried again.
bool created = false;

// The VM's own messages (warnings of -Xcheck:jni among them) go to the log, one line at a time.
jint JNICALL printHook(FILE*, const char* format, va_list args) {
    // The VM may print one line in several calls, so an unfinished line waits here for its
    // newline; a buffer per thread keeps the pieces of different threads apart.
    thread_local std::string pending;
    char buffer[2048];
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (length < 0) return length;
    // vsnprintf returns the length the whole text needs: a message of 3000 bytes gives 3000 while
    // the buffer holds 2047 of them, and only those may be appended.
    pending.append(buffer, static_cast<size_t>(length) < sizeof buffer ? static_cast<size_t>(length)
                                                                       : sizeof buffer - 1);
    // For "a\n\nb" this logs "a", drops the empty line and keeps "b" for the next call.
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
        if (end > 0) log::write(LogPriority::Warn, "jvm", pending.substr(0, end));
    return length;
}

std::string jvmLibraryPath(const std::string& given) {
    if (!given.empty()) return given;
    // A variable that is set but empty counts as unset.
    if (const char* fromEnvironment = std::getenv("ENGINE_JVM_LIBRARY"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return ENGINE_JVM_LIBRARY;
}
} // namespace

bool JavaVmHost::create(const std::string& classPath, const std::vector<std::string>& vmOptions,
                        const std::string& jvmLibrary) {
    // The second test catches a VM that create() did not make, such as one that JNI_OnLoad gave to
    // JniHelper.
    if (created || JniHelper::getJavaVM()) {
        log::write(LogPriority::Error, TAG, "a Java VM exists already: a process can create only one");
        return false;
    }
    const std::string library = jvmLibraryPath(jvmLibrary);
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        log::printf(LogPriority::Error, TAG, "could not open %s: %s", library.c_str(), dlerror());
        return false;
    }
    auto createVm = reinterpret_cast<CreateJavaVm>(dlsym(handle, "JNI_CreateJavaVM"));
    if (!createVm) {
        log::printf(LogPriority::Error, TAG, "%s has no JNI_CreateJavaVM", library.c_str());
        return false;
    }

    std::vector<std::string> texts{"-Djava.class.path=" + classPath,
                                   // the host keeps its own handlers for Ctrl-C and friends
                                   "-Xrs"};
    texts.insert(texts.end(), vmOptions.begin(), vmOptions.end());
    // The options hold bare pointers into texts, so texts must be complete before they are taken
    // and must live until createVm returns.
    std::vector<JavaVMOption> options;
    for (auto& text : texts)
        options.push_back({text.data(), nullptr});
    // JNI reserves this option name for a function through which the VM prints, passed in the
    // option's second field.
    char hookName[] = "vfprintf";
    options.push_back({hookName, reinterpret_cast<void*>(&printHook)});

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes creation fail instead of being skipped, so a misspelt
    // entry in vmOptions shows at once.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    // Even a failed attempt uses up the process's one VM.
    created = true;
    jint status = createVm(&vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK) {
        log::printf(LogPriority::Error, TAG, "JNI_CreateJavaVM failed with %d", status);
        return false;
    }
    // This order matters: setJavaVM() drops the kept class loader when the VM changes, so it would
    // undo an earlier keepClassLoader().
    JniHelper::setJavaVM(vm);
    JniHelper::keepClassLoader(env);
    log::printf(LogPriority::Info, TAG, "Java VM created from %s with class path %s", library.c_str(),
                classPath.c_str());
    return true;
}

bool JavaVmHost::isCreated() {
    // The flag is also true after a failed attempt, so the VM itself is checked too.
    return created && JniHelper::getJavaVM();
}

bool JavaVmHost::loadLibrary(const std::string& activityClass, const std::string& libraryPath) {
    const char* signature = "(Ljava/lang/String;)V";
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, activityClass.c_str(), "loadLibrary", signature)) return false;
    // When the string cannot be made, the Java call is skipped, but clearException() still runs to
    // remove what the failure left pending.
    jstring path = JniHelper::newString(info.env, libraryPath.c_str());
    if (path) info.env->CallStaticVoidMethod(info.classID, info.methodID, path);
    bool threw = JniHelper::clearException(info.env, activityClass.c_str(), "loadLibrary", signature);
    if (path) info.env->DeleteLocalRef(path);
    info.env->DeleteLocalRef(info.classID);
    if (!path || threw) {
        log::printf(LogPriority::Error, TAG, "%s could not load %s", activityClass.c_str(),
                    libraryPath.c_str());
        return false;
    }
    return true;
}

std::string JavaVmHost::ownLibraryPath() {
    static const char marker = 0;
    Dl_info info{};
    if (!dladdr(&marker, &info) || !info.dli_fname) return {};
    return info.dli_fname;
}

} // namespace engine
