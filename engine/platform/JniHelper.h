#pragma once

#include "base/EngineEvents.h"

#include <jni.h>

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr; // a local reference: the caller deletes it
    jmethodID methodID = nullptr;
};

// One lookup, or one Java exception cleared after a call (then `exception` holds its text). A call made
// through callStaticMethod also carries what was passed and what came back (texts longer than
// MAX_LOGGED_TEXT bytes cut, with a mark); a bare lookup carries neither.
struct JniCallRecord {
    double time = 0; // app time
    std::string className;
    std::string methodName;
    std::string signature;
    bool found = false;
    std::string exception;
    std::vector<events::Value> args;
    bool hasResult = false; // false for a void method, a failed lookup and a call that threw
    events::Value result = false;

    static constexpr size_t MAX_LOGGED_TEXT = 200;
};

// One argument of a Java call: a text (UTF-8, null meaning empty), an int or a boolean.
struct JniArg {
    char code = 'V'; // 'L' text, 'I' int, 'Z' boolean
    const char* text = nullptr;
    jvalue value{};

    static JniArg of(const char* text) { return {'L', text, {}}; }
    static JniArg of(const std::string& text) { return {'L', text.c_str(), {}}; }
    static JniArg of(int number) {
        JniArg arg{'I', nullptr, {}};
        arg.value.i = number;
        return arg;
    }
    static JniArg of(bool flag) {
        JniArg arg{'Z', nullptr, {}};
        arg.value.z = flag ? JNI_TRUE : JNI_FALSE;
        return arg;
    }
};

// What a Java call gave back; everything stays zero when the call failed.
struct JniResult {
    jboolean z = JNI_FALSE;
    jint i = 0;
    jfloat f = 0;
    std::string text;
};

// The engine's way into the app's Java part: static methods looked up by class path ("a/b/C"), name and JNI
// signature, on any thread (a thread is attached on first use and detached when it ends). Nothing is
// cached between calls. Without a VM, or with a class or method missing, a call fails cleanly: one report
// to the log, the zero value back. A Java exception never stays pending after a call: it is logged and
// cleared, and the call gives the zero value.
class JniHelper {
  public:
    // Kept by JNI_OnLoad on a phone, or set by the host that created the VM; null forgets it.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread when needed; null without a VM.
    static JNIEnv* getEnv();

    // Records the lookup; on failure writes the report and leaves info empty.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // The same lookup, without recording it: the caller completes and records `entry` itself.
    static bool lookUp(JniMethodInfo& info, JniCallRecord& entry);
    // Logs and clears a pending exception, recording it against the call; false when none was pending.
    static bool clearException(JNIEnv* env, const char* className, const char* methodName,
                               const char* signature);

    // Real UTF-8 both ways (not the VM's modified UTF-8), so text outside the basic plane survives.
    // Malformed input becomes U+FFFD, with a log line.
    static jstring newString(JNIEnv* env, const char* utf8);
    static std::string jstring2string(JNIEnv* env, jstring text);

    // Looks the method up with the signature the arguments and the result give, converts the arguments,
    // calls, converts the result and releases every local reference. Result: void, bool, int, double
    // (a Java float) or std::string.
    template <typename Result, typename... Args>
    static Result callStatic(const char* className, const char* methodName, const Args&... args);
    static void callStaticVoidMethod(const char* className, const char* methodName);

    static JniResult callStaticMethod(const char* className, const char* methodName, char resultCode,
                                      const JniArg* args, size_t count);
    static std::string signatureOf(char resultCode, const JniArg* args, size_t count);

    // Every lookup and cleared exception, oldest first; safe from any thread.
    // At least the last KEPT_RECORDS lookups, oldest first.
    static constexpr size_t KEPT_RECORDS = 1024;
    static std::vector<JniCallRecord> records();
    static void clearRecords();
    // Also called for each record as it is made, on the calling thread (the host's event log), under the
    // records' lock: it must not call back into the helper. Once replaced, an observer is never called again.
    using Observer = std::function<void(const JniCallRecord&)>;
    static void setObserver(Observer observer);

    // Remembers the class loader of the calling thread's context, so that app classes are found from
    // threads that the VM did not start (a phone's native threads only see the system classes).
    static void keepClassLoader(JNIEnv* env);
};

template <typename Result> constexpr char jniResultCode() {
    if constexpr (std::is_void_v<Result>)
        return 'V';
    else if constexpr (std::is_same_v<Result, bool>)
        return 'Z';
    else if constexpr (std::is_same_v<Result, int>)
        return 'I';
    else if constexpr (std::is_same_v<Result, double>)
        return 'F';
    else {
        static_assert(std::is_same_v<Result, std::string>,
                      "Java results are void, bool, int, double or text");
        return 'L';
    }
}

template <typename Result, typename... Args>
Result JniHelper::callStatic(const char* className, const char* methodName, const Args&... args) {
    const JniArg list[] = {JniArg::of(args)..., JniArg{}};
    JniResult result =
        callStaticMethod(className, methodName, jniResultCode<Result>(), list, sizeof...(Args));
    if constexpr (std::is_void_v<Result>)
        return;
    else if constexpr (std::is_same_v<Result, bool>)
        return result.z == JNI_TRUE;
    else if constexpr (std::is_same_v<Result, int>)
        return result.i;
    else if constexpr (std::is_same_v<Result, double>)
        return static_cast<double>(result.f);
    else
        return result.text;
}

} // namespace engine
