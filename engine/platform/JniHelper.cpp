/*
 * Calls static Java methods from C++ on any thread and keeps a history of those calls.
 * callStaticMethod() builds the signature, has lookUp() find the class and method through getEnv()
 * and findClass(), converts the arguments, makes the call, then records the outcome and clears any
 * exception. The VM and class loader are shared under stateMutex, the history and the observer
 * under recordMutex. setJavaVM() has to come before keepClassLoader(), the order JNI_OnLoad
 * follows when Java loads the library.
 */
#include "platform/JniHelper.h"

#include "base/Clock.h"
#include "base/KeepLatest.h"
#include "base/Log.h"
#include "base/Utf8.h"
#include "platform/AppRegistration.h"

#include <mutex>

namespace engine {
namespace {
constexpr const char* TAG = "jni";

// Guards the three values below, which belong together: the loader and its method are only usable
// with the VM they came from.
std::mutex stateMutex;
JavaVM* javaVm = nullptr;
jobject classLoader = nullptr; // global reference
jmethodID loadClassMethod = nullptr;

std::mutex recordMutex;
std::vector<JniCallRecord> callRecords;
JniHelper::Observer observer;

JavaVM* currentVm() {
    std::lock_guard lock(stateMutex);
    return javaVm;
}

// Threads that the helper attached leave the VM when they end; a thread must not end attached.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        // The comparison keeps a thread that ends after setJavaVM() forgot or replaced the VM from
        // calling into one that may be gone.
        if (vm && vm == currentVm()) vm->DetachCurrentThread();
    }
};
// Only getEnv() fills this, and only for a thread it attached itself. Threads the VM already knew
// keep a null vm and are not detached here.
thread_local ThreadAttachment attachment;

void record(JniCallRecord entry) {
    // Told under the lock, so that once setObserver() has replaced an observer no thread still calls it
    // (a worker thread's call may end while the host takes its event log down).
    std::lock_guard lock(recordMutex);
    keepLatest(callRecords, JniHelper::KEPT_RECORDS);
    callRecords.push_back(entry);
    // The observer sees the stored record by reference, which holds only during the call: later
    // records may move or remove it.
    if (observer) observer(callRecords.back());
}

// Without a VM (a desktop run without Java) failing is expected, so that report is only a warning.
void report(const char* className, const char* methodName, const char* signature, const char* reason,
            LogPriority priority = LogPriority::Error) {
    log::printf(priority, TAG, "static method %s.%s %s not found: %s", className, methodName, signature,
                reason);
}

// Null names become empty text here, since a std::string cannot be built from null.
JniCallRecord newEntry(const char* className, const char* methodName, const char* signature) {
    JniCallRecord entry;
    entry.time = AppClock::now();
    entry.className = className ? className : "";
    entry.methodName = methodName ? methodName : "";
    entry.signature = signature ? signature : "";
    return entry;
}

// A text for the event log: long ones are cut at a character boundary and say how much was left out.
std::string loggedText(const char* text) {
    std::string whole = text ? text : "";
    size_t limit = JniCallRecord::MAX_LOGGED_TEXT;
    if (whole.size() <= limit) return whole;
    size_t cut = limit;
    // Continuation bytes have the form 10xxxxxx. If a three-byte character starts at byte 199,
    // byte 200 is its second byte, so the cut moves back to 199 and a text of 250 bytes ends in
    // "...[51 more bytes]".
    while (cut > 0 && (static_cast<unsigned char>(whole[cut]) & 0xC0) == 0x80)
        --cut;
    return whole.substr(0, cut) + "...[" + std::to_string(whole.size() - cut) + " more bytes]";
}

events::Value loggedArg(const JniArg& arg) {
    switch (arg.code) {
    case 'L':
        return loggedText(arg.text);
    case 'Z':
        return arg.value.z == JNI_TRUE;
    default:
        // Every 32-bit int fits a double exactly, so nothing is lost in the log.
        return static_cast<double>(arg.value.i);
    }
}

events::Value loggedResult(char code, const JniResult& result) {
    switch (code) {
    case 'L':
        return loggedText(result.text.c_str());
    case 'Z':
        return result.z == JNI_TRUE;
    case 'F':
        return static_cast<double>(result.f);
    default:
        return static_cast<double>(result.i);
    }
}

// Asks the exception for its own toString(). The caller must have cleared the pending exception
// first, because JNI forbids most calls while one is pending. If toString() itself throws, that
// exception is cleared here and the fallback text is returned.
std::string describe(JNIEnv* env, jthrowable error) {
    jclass type = env->GetObjectClass(error);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    std::string text = "(no description)";
    if (toString) {
        auto description = static_cast<jstring>(env->CallObjectMethod(error, toString));
        if (!env->ExceptionCheck() && description) text = JniHelper::jstring2string(env, description);
        if (description) env->DeleteLocalRef(description);
    }
    env->ExceptionClear();
    env->DeleteLocalRef(type);
    return text;
}

jclass findClass(JNIEnv* env, const char* className) {
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        std::lock_guard lock(stateMutex);
        // Copied out so that the lock is not held while the loader's Java code runs, which could
        // come back into this helper and wait for the same mutex.
        loader = classLoader;
        loadClass = loadClassMethod;
    }
    jclass found = nullptr;
    if (loader && loadClass) {
        std::string dotted = className;
        // loadClass() wants the dotted form of the name and FindClass the one with slashes, so
        // "a/b/C" becomes "a.b.C" on this path only.
        for (char& c : dotted)
            if (c == '/') c = '.';
        jstring name = JniHelper::newString(env, dotted.c_str());
        if (name) {
            found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
            env->DeleteLocalRef(name);
        }
    } else {
        found = env->FindClass(className);
    }
    // A missing class leaves ClassNotFoundException or NoClassDefFoundError pending: the failure is
    // reported by the caller, the exception must not reach the next call.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        if (found) env->DeleteLocalRef(found);
        return nullptr;
    }
    return found;
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    std::lock_guard lock(stateMutex);
    // Setting the same VM again keeps the loader. This happens when a host has created the VM and
    // JNI_OnLoad then reports it once more; keepClassLoader() can still delete the old global
    // reference.
    if (vm != javaVm) {
        // The old VM's references mean nothing to a new one; with no VM they cannot be deleted either.
        classLoader = nullptr;
        loadClassMethod = nullptr;
    }
    javaVm = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return currentVm();
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = currentVm();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    // Only a detached thread can be helped by attaching it; any other status, such as an
    // unsupported version, is final.
    if (state != JNI_EDETACHED) {
        log::printf(LogPriority::Error, TAG, "no JNI environment for this thread (GetEnv gave %d)", state);
        return nullptr;
    }
    // Named after the app, as its own threads would be on a phone.
    std::string name = AppRegistration::name() + " native";
    // args points into name, so name must live until the attach returns.
    JavaVMAttachArgs args{JNI_VERSION_1_6, name.data(), nullptr};
    // As a daemon, so that a thread still running cannot hold up the VM's shutdown.
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        log::write(LogPriority::Error, TAG, "could not attach this thread to the Java VM");
        return nullptr;
    }
    attachment.vm = vm;
    return env;
}

// Follows Thread.currentThread().getContextClassLoader() and stores the result with its loadClass
// method. Call it on a thread whose context loader knows the app's classes. When no loader can be
// had, the former one is dropped as well and findClass() falls back to FindClass.
void JniHelper::keepClassLoader(JNIEnv* env) {
    if (!env) return;
    jclass threadClass = env->FindClass("java/lang/Thread");
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    if (threadClass) {
        jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
        jmethodID contextLoader =
            env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
        jobject thread = current ? env->CallStaticObjectMethod(threadClass, current) : nullptr;
        if (thread && contextLoader) loader = env->CallObjectMethod(thread, contextLoader);
        if (thread) env->DeleteLocalRef(thread);
        env->DeleteLocalRef(threadClass);
    }
    if (loader) {
        jclass loaderClass = env->GetObjectClass(loader);
        loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        env->DeleteLocalRef(loaderClass);
    }
    // The exception is taken and cleared before describe() because that calls Java again. Setting
    // loadClass to null then makes sure that no loader is kept below.
    if (env->ExceptionCheck()) {
        jthrowable error = env->ExceptionOccurred();
        env->ExceptionClear();
        log::printf(LogPriority::Warn, TAG,
                    "no context class loader (%s): classes are looked up with FindClass",
                    describe(env, error).c_str());
        env->DeleteLocalRef(error);
        loadClass = nullptr;
    }
    // A local reference is valid only on this thread and for a limited time; other threads need a
    // global one.
    jobject global = (loader && loadClass) ? env->NewGlobalRef(loader) : nullptr;
    if (loader) env->DeleteLocalRef(loader);
    jobject old = nullptr;
    {
        std::lock_guard lock(stateMutex);
        old = classLoader;
        classLoader = global;
        loadClassMethod = global ? loadClass : nullptr;
    }
    if (old) env->DeleteGlobalRef(old);
}

// The names are read from entry, where newEntry() has already turned null into empty text. info is
// emptied first and filled only at the end, so a false return leaves the caller nothing to delete.
bool JniHelper::lookUp(JniMethodInfo& info, JniCallRecord& entry) {
    info = {};
    const char* className = entry.className.c_str();
    const char* methodName = entry.methodName.c_str();
    const char* signature = entry.signature.c_str();
    JNIEnv* env = getEnv();
    if (!env) {
        report(className, methodName, signature, "no Java VM", LogPriority::Warn);
        return false;
    }
    jclass found = findClass(env, className);
    if (!found) {
        report(className, methodName, signature, "class missing");
        return false;
    }
    jmethodID method = env->GetStaticMethodID(found, methodName, signature);
    if (!method || env->ExceptionCheck()) {
        // GetStaticMethodID leaves NoSuchMethodError pending when nothing matches. It also
        // initializes the class, so a failing static initializer can surface here too.
        env->ExceptionClear();
        env->DeleteLocalRef(found);
        report(className, methodName, signature, "method missing");
        return false;
    }
    info = {env, found, method};
    entry.found = true;
    log::printf(LogPriority::Debug, TAG, "call %s.%s %s", className, methodName, signature);
    return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    JniCallRecord entry = newEntry(className, methodName, signature);
    bool found = lookUp(info, entry);
    // Recorded after lookUp(), which sets the found flag, so failed lookups enter the history as
    // well.
    record(std::move(entry));
    return found;
}

bool JniHelper::clearException(JNIEnv* env, const char* className, const char* methodName,
                               const char* signature) {
    if (!env || !env->ExceptionCheck()) return false;
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = error ? describe(env, error) : "(unknown)";
    if (error) env->DeleteLocalRef(error);
    log::printf(LogPriority::Error, TAG, "%s.%s %s threw %s: cleared", className, methodName, signature,
                text.c_str());
    JniCallRecord entry = newEntry(className, methodName, signature);
    // The callers get here after a successful lookup, so the record must tell of an exception and
    // not of a missing method.
    entry.found = true;
    entry.exception = text;
    record(std::move(entry));
    return true;
}

// Decodes the UTF-8 text into UTF-16 units and builds the Java string from those. Null text gives
// an empty string. A null result means that there was no environment or that the VM could not
// create the string, and then an exception may be pending.
jstring JniHelper::newString(JNIEnv* env, const char* utf8) {
    if (!env) return nullptr;
    std::u16string units;
    size_t replaced = 0;
    if (utf8) {
        std::string_view text(utf8);
        // Valid UTF-8 never has fewer bytes than its UTF-16 form has units, so this one
        // reservation is enough for it.
        units.reserve(text.size());
        for (size_t i = 0; i < text.size();) {
            char32_t c = 0;
            // The loop has no step of its own: it relies on decode() to advance i, after malformed
            // input too, or it would not end.
            if (!engine::utf8::decode(text, i, c)) {
                c = 0xFFFD;
                ++replaced;
            }
            if (c >= 0x10000) {
                // Characters beyond U+FFFF take two units. U+1F600 less 0x10000 is 0xF600; its
                // upper bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00.
                c -= 0x10000;
                units += static_cast<char16_t>(0xD800 + (c >> 10));
                units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
            } else {
                units += static_cast<char16_t>(c);
            }
        }
    }
    if (replaced)
        log::printf(LogPriority::Warn, TAG, "malformed UTF-8 text: %zu byte(s) replaced by U+FFFD", replaced);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies the units into our own buffer, so there is nothing to release afterwards as with
    // GetStringChars.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // The reverse of the split in newString(): 0xD83D and 0xDE00 give 0x10000 + 0xF400 +
            // 0x200 = 0x1F600. The extra step of i skips the second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD; // a lone surrogate has no UTF-8 form
        }
        engine::utf8::append(out, c);
    }
    return out;
}

// Result 'I' with arguments 'L' and 'Z' gives "(Ljava/lang/String;Z)I".
std::string JniHelper::signatureOf(char resultCode, const JniArg* args, size_t count) {
    auto code = [](char c) -> std::string { return c == 'L' ? "Ljava/lang/String;" : std::string(1, c); };
    std::string signature = "(";
    for (size_t i = 0; i < count; ++i)
        signature += code(args[i].code);
    return signature + ")" + code(resultCode);
}

// The signature comes from the codes alone, so the Java method must declare exactly those types:
// an 'I' argument does not find a method that takes a long. The texts in args are only pointed to
// and must stay alive until this returns.
JniResult JniHelper::callStaticMethod(const char* className, const char* methodName, char resultCode,
                                      const JniArg* args, size_t count) {
    const std::string signature = signatureOf(resultCode, args, count);
    JniCallRecord entry = newEntry(className, methodName, signature.c_str());
    // Done before the lookup, so that the record of a failed one shows its arguments too.
    for (size_t i = 0; i < count; ++i)
        entry.args.push_back(loggedArg(args[i]));
    JniMethodInfo info;
    if (!lookUp(info, entry)) {
        record(std::move(entry));
        return {};
    }
    JNIEnv* env = info.env;

    // The spare element gives data() real memory to point at even when there are no arguments.
    std::vector<jvalue> values(count + 1);
    // Collects the strings made here for deletion at the end. A native thread that stays attached
    // does not return to Java, which would otherwise free its local references.
    std::vector<jobject> texts;
    bool ready = true;
    for (size_t i = 0; i < count && ready; ++i) {
        if (args[i].code != 'L') {
            values[i] = args[i].value;
            continue;
        }
        jstring text = newString(env, args[i].text);
        // One failed string ends the loop and skips the Java call, which must not start with an
        // exception pending.
        ready = text != nullptr;
        values[i].l = text;
        if (text) texts.push_back(text);
    }

    JniResult result;
    jobject returned = nullptr;
    if (ready) {
        jclass type = info.classID;
        jmethodID method = info.methodID;
        switch (resultCode) {
        case 'Z':
            result.z = env->CallStaticBooleanMethodA(type, method, values.data());
            break;
        case 'I':
            result.i = env->CallStaticIntMethodA(type, method, values.data());
            break;
        case 'F':
            result.f = env->CallStaticFloatMethodA(type, method, values.data());
            break;
        case 'L':
            returned = env->CallStaticObjectMethodA(type, method, values.data());
            break;
        default:
            env->CallStaticVoidMethodA(type, method, values.data());
            break;
        }
    }
    // Remembered now, because clearException() below removes the evidence that the final return
    // still needs.
    bool threw = env->ExceptionCheck();
    // A Java null leaves result.text empty, so the caller cannot tell it from an empty string.
    if (!threw && ready && returned) result.text = jstring2string(env, static_cast<jstring>(returned));
    if (!threw && ready && resultCode != 'V') {
        entry.hasResult = true;
        entry.result = loggedResult(resultCode, result);
    }
    // The call first, then (as a second record) the exception it threw.
    record(std::move(entry));
    clearException(env, className, methodName, signature.c_str());

    env->DeleteLocalRef(info.classID);
    if (returned) env->DeleteLocalRef(returned);
    for (jobject text : texts)
        env->DeleteLocalRef(text);
    // A value returned by a call that threw means nothing, so a fresh zero result replaces it.
    return (threw || !ready) ? JniResult{} : result;
}

void JniHelper::callStaticVoidMethod(const char* className, const char* methodName) {
    callStatic<void>(className, methodName);
}

std::vector<JniCallRecord> JniHelper::records() {
    std::lock_guard lock(recordMutex);
    // Returns a copy, which the caller can walk while other threads go on recording.
    return callRecords;
}

void JniHelper::clearRecords() {
    std::lock_guard lock(recordMutex);
    callRecords.clear();
}

void JniHelper::setObserver(Observer fn) {
    std::lock_guard lock(recordMutex);
    observer = std::move(fn);
}

} // namespace engine

// A phone's activity loads the library: keep its VM and its class loader, then start the app.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Must come first: getEnv() finds the VM through it.
    engine::JniHelper::setJavaVM(vm);
    JNIEnv* env = engine::JniHelper::getEnv();
    engine::JniHelper::keepClassLoader(env);
    engine::AppRegistration::StartHook startHook = engine::AppRegistration::startHook();
    engine::log::printf(engine::LogPriority::Info, "jni", "JNI_OnLoad: library loaded by the Java VM%s",
                        startHook ? ", starting the app" : "");
    // Runs before System.load returns to Java, and not at all when the thread has no environment.
    if (startHook && env) startHook(env);
    // A VM that does not support the version returned here refuses to load the library.
    return JNI_VERSION_1_6;
}
