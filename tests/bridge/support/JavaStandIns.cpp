#include "JavaStandIns.h"

#include "platform/JavaVmHost.h"
#include "platform/JniHelper.h"

#include <gtest/gtest.h>
#include <jni.h>

namespace bridgetest {
namespace {

// Asked for anew in each function, because a JNIEnv is valid only on its own thread. Null comes
// with a test failure already added, so callers just return.
JNIEnv* env() {
    JNIEnv* e = engine::JniHelper::getEnv();
    if (!e) ADD_FAILURE() << "no Java VM";
    return e;
}

// Prints the exception before clearing it. It has to be cleared, since most JNI functions must not
// be called while one is pending.
void failOnException(JNIEnv* e, const char* what) {
    if (!e->ExceptionCheck()) return;
    e->ExceptionDescribe();
    e->ExceptionClear();
    ADD_FAILURE() << "Java exception in " << what;
}

// Raw bytes are used because NewStringUTF expects modified UTF-8, which writes zero characters and
// those beyond 16 bits differently from standard UTF-8. The caller deletes the returned reference.
jbyteArray bytes(JNIEnv* e, const std::string& text) {
    jbyteArray array = e->NewByteArray(static_cast<jsize>(text.size()));
    e->SetByteArrayRegion(array, 0, static_cast<jsize>(text.size()),
                          reinterpret_cast<const jbyte*>(text.data()));
    return array;
}

// A null array and an array of length 0 both give an empty string.
std::string text(JNIEnv* e, jbyteArray array) {
    if (!array) return {};
    std::string out(static_cast<size_t>(e->GetArrayLength(array)), '\0');
    e->GetByteArrayRegion(array, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    return out;
}

// Calls a static void or object method of a desktop helper class; the caller deletes a returned reference.
template <typename... Args>
jobject callObject(const char* type, const char* method, const char* signature, Args... args) {
    JNIEnv* e = env();
    if (!e) return nullptr;
    jclass found = e->FindClass(type);
    failOnException(e, type);
    if (!found) return nullptr;
    jmethodID id = e->GetStaticMethodID(found, method, signature);
    failOnException(e, method);
    jobject result = nullptr;
    if (id) {
        // The last character of a signature tells void from object: "()V" ends in V, while
        // "()[[[B" ends in B and returns an array, which is an object. Methods that return a plain
        // int or boolean do not fit here.
        if (std::string(signature).back() == 'V')
            e->CallStaticVoidMethod(found, id, args...);
        else
            result = e->CallStaticObjectMethod(found, id, args...);
        failOnException(e, method);
    }
    e->DeleteLocalRef(found);
    return result;
}

} // namespace

bool JavaStandIns::start(const std::string& classPath) {
    // The static is set by the first call only; later calls return the same result and ignore
    // their classPath. -Xcheck:jni makes the VM check how JNI is used.
    static bool started = [&] {
        if (!engine::JavaVmHost::create(classPath, {"-Xcheck:jni"})) return false;
        return engine::JavaVmHost::loadLibrary();
    }();
    return started;
}

std::vector<JavaStandIns::Call> JavaStandIns::takeCalls() {
    std::vector<Call> calls;
    JNIEnv* e = env();
    if (!e) return calls;
    // The result is nested three deep: the calls, the parts of a call, and the bytes of a part.
    auto all = static_cast<jobjectArray>(callObject("com/lumostudio/desktop/CallLog", "drainUtf8", "()[[[B"));
    if (!all) return calls;
    for (jsize i = 0, n = e->GetArrayLength(all); i < n; ++i) {
        auto entry = static_cast<jobjectArray>(e->GetObjectArrayElement(all, i));
        Call call;
        for (jsize k = 0, m = e->GetArrayLength(entry); k < m; ++k) {
            auto part = static_cast<jbyteArray>(e->GetObjectArrayElement(entry, k));
            std::string value = text(e, part);
            // Local references last until native code returns to Java, so they are deleted in each
            // round instead of piling up with the length of the log.
            e->DeleteLocalRef(part);
            // The parts come as class, method, then arguments: "A", "b", "x", "y" becomes
            // className "A", method "b" and args {"x", "y"}. A call without arguments has just two
            // parts.
            if (k == 0)
                call.className = value;
            else if (k == 1)
                call.method = value;
            else
                call.args.push_back(value);
        }
        e->DeleteLocalRef(entry);
        calls.push_back(std::move(call));
    }
    e->DeleteLocalRef(all);
    return calls;
}

void JavaStandIns::setState(const std::string& key, const std::string& value) {
    JNIEnv* e = env();
    if (!e) return;
    jstring name = e->NewStringUTF(key.c_str());
    jbyteArray data = bytes(e, value);
    callObject("com/lumostudio/desktop/DesktopState", "setUtf8", "(Ljava/lang/String;[B)V", name, data);
    e->DeleteLocalRef(data);
    e->DeleteLocalRef(name);
}

std::string JavaStandIns::state(const std::string& key) {
    JNIEnv* e = env();
    if (!e) return {};
    jstring name = e->NewStringUTF(key.c_str());
    auto data = static_cast<jbyteArray>(
        callObject("com/lumostudio/desktop/DesktopState", "getUtf8", "(Ljava/lang/String;)[B", name));
    std::string value = text(e, data);
    if (data) e->DeleteLocalRef(data);
    e->DeleteLocalRef(name);
    return value;
}

void JavaStandIns::reset() {
    // The log is cleared last, so it also loses anything logged during the reset.
    callObject("com/lumostudio/desktop/DesktopState", "reset", "()V");
    callObject("com/lumostudio/desktop/CallLog", "clear", "()V");
}

// Returns the text the Java side answers with. "no answer" means that it gave null or threw, and
// "no Java VM" that nothing was called.
std::string JavaStandIns::fire(const std::string& callback, const std::string& argument) {
    JNIEnv* e = env();
    if (!e) return "no Java VM";
    jstring name = e->NewStringUTF(callback.c_str());
    jbyteArray data = bytes(e, argument);
    auto error = static_cast<jstring>(callObject("com/lumostudio/desktop/CallbackFirer", "fire",
                                                 "(Ljava/lang/String;[B)Ljava/lang/String;", name, data));
    std::string result = "no answer";
    if (error) {
        const char* chars = e->GetStringUTFChars(error, nullptr);
        // Copies the characters, since chars is no longer valid after the release below.
        result = chars;
        e->ReleaseStringUTFChars(error, chars);
        e->DeleteLocalRef(error);
    }
    e->DeleteLocalRef(data);
    e->DeleteLocalRef(name);
    return result;
}

int JavaStandIns::liveThreadCount(const std::string& name) {
    // Through the engine's lookup: a plain FindClass on a worker thread sees only the system classes.
    engine::JniMethodInfo info;
    // A failed lookup gives -1, which keeps it apart from a count of 0 threads.
    if (!engine::JniHelper::getStaticMethodInfo(info, "com/lumostudio/desktop/Diagnostics", "liveThreadCount",
                                                "(Ljava/lang/String;)I"))
        return -1;
    JNIEnv* e = info.env;
    jstring threadName = e->NewStringUTF(name.c_str());
    int count = e->CallStaticIntMethod(info.classID, info.methodID, threadName);
    failOnException(e, "liveThreadCount");
    e->DeleteLocalRef(threadName);
    // The lookup leaves a class reference in info, and it is deleted here along with the name.
    e->DeleteLocalRef(info.classID);
    return count;
}

// Lets a failed comparison show the call in readable form: className "A", method "b" and args
// {"x", "y"} print as A.b("x", "y").
std::ostream& operator<<(std::ostream& out, const JavaStandIns::Call& call) {
    out << call.className << "." << call.method << "(";
    for (size_t i = 0; i < call.args.size(); ++i)
        out << (i ? ", " : "") << '"' << call.args[i] << '"';
    return out << ")";
}

} // namespace bridgetest
