#include "BridgeCases.h"
#include "BridgeVmTest.h"
#include "PageServer.h"

#include "bridge/DeviceBridge.h"
#include "bridge/ServiceBridge.h"
#include "common/GlobalVar.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <thread>
#include <unistd.h>

namespace JavaStandIns = bridgetest::JavaStandIns;
using engine::JniHelper;
using engine::LogPriority;

namespace {
constexpr const char* DEVICE = "com/lumostudio/wrapper/CreativeWrapper";
// JniHelper attaches threads under the name the app registered, and " native".
constexpr const char* ATTACHED_THREAD = "pupiland native";

struct ThrowingCase {
    const char* method;
    std::function<std::string()> call;
    // The value expected after an exception, as text, so that flags, numbers and strings fit one
    // table.
    std::string failure;
};
} // namespace

using JniHelperTest = BridgeVmTest;

namespace {
// Sends standard error to /dev/null while it lives; the log's sinks still see every line.
class QuietStderr {
  public:
    // Flushes first, so that text already buffered still reaches the real standard error. The
    // redirection is made on descriptor 2 itself, so it also silences code that does not write
    // through this program's stderr stream, such as the VM.
    QuietStderr() {
        std::fflush(stderr);
        // A second descriptor keeps the original target open while 2 points elsewhere.
        _saved = dup(2);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        // Descriptor 2 now refers to /dev/null on its own, so this one is no longer needed.
        close(null);
    }
    ~QuietStderr() {
        // Text buffered while quiet has to leave before descriptor 2 is put back, or it would
        // appear after all.
        std::fflush(stderr);
        dup2(_saved, 2);
        close(_saved);
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int _saved = -1;
};
} // namespace

TEST_F(JniHelperTest, AJavaExceptionIsLoggedClearedAndGivesTheFailureValue) {
    setStandIns(bridgetest::bridgeSettings());
    const std::vector<ThrowingCase> cases = {
        {"isTablet", [] { return std::string(isTablet() ? "true" : "false"); }, "false"},
        {"getVersionSDK", [] { return std::to_string(getVersionSDK()); }, "0"},
        {"getAvailableMemory", [] { return std::to_string(getAvailableMemory()); }, std::to_string(0.0)},
        {"getUUID", [] { return getUUID(); }, ""},
        {"showRate",
         [] {
             showRate();
             return std::string();
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Names the one method that is to throw, as class, dot and method; the others keep
        // answering normally.
        JavaStandIns::setState("throw", std::string(DEVICE) + "." + c.method);
        log.clear();
        JniHelper::clearRecords();
        EXPECT_EQ(c.call(), c.failure);
        auto errors = log.lines("jni", LogPriority::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].message.find(c.method), std::string::npos) << errors[0].message;
        EXPECT_NE(errors[0].message.find("IllegalStateException"), std::string::npos) << errors[0].message;
        auto records = JniHelper::records();
        // One failed call leaves two records, and the exception's text is in the second, so
        // reading the first alone would miss it.
        ASSERT_EQ(records.size(), 2u);
        EXPECT_TRUE(records[0].exception.empty());
        EXPECT_NE(records[1].exception.find("told to throw"), std::string::npos);

        // Nothing is left pending: the next call works.
        JavaStandIns::setState("throw", "");
        EXPECT_TRUE(isInternetAvailable());
    }
}

TEST_F(JniHelperTest, AMethodWithAnotherSignatureOrAMissingClassFailsWithOneReport) {
    struct Case {
        const char* className;
        const char* method;
        const char* reason;
    };
    for (const Case& c :
         {Case{DEVICE, "isTablet", "method missing"}, Case{DEVICE, "noSuchMethod", "method missing"},
          Case{"com/lumostudio/NoSuchClass", "isTablet", "class missing"},
          Case{"not a class name", "isTablet", "class missing"}}) {
        SCOPED_TRACE(std::string(c.className) + "." + c.method);
        log.clear();
        JniHelper::clearRecords();
        EXPECT_EQ(JniHelper::callStatic<int>(c.className, c.method, "x"), 0);
        auto reports = log.lines("jni", LogPriority::Warn);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(
            reports[0].message.find(std::string(c.className) + "." + c.method + " (Ljava/lang/String;)I"),
            std::string::npos)
            << reports[0].message;
        EXPECT_NE(reports[0].message.find(c.reason), std::string::npos) << reports[0].message;
        auto records = JniHelper::records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_FALSE(records[0].found);
    }
    // None of the four calls may get as far as a Java method.
    EXPECT_TRUE(JavaStandIns::takeCalls().empty());
    // In JNI a failed class or method lookup leaves a Java error pending, and ordinary calls are
    // not allowed until it is cleared.
    EXPECT_TRUE(isInternetAvailable()) << "a failed lookup leaves nothing pending";
}

TEST_F(JniHelperTest, TextCrossesAsUtf8BothWaysAtEveryEncodingBoundary) {
    // U+007F, U+0080, U+07FF, U+0800, U+FFFD, U+FFFF, U+10000 and U+10FFFF: 1 to 4 bytes, both surrogate
    // ends.
    const std::string boundaries = "\x7F|\xC2\x80|\xDF\xBF|\xE0\xA0\x80|\xEF\xBF\xBD|\xEF\xBF\xBF|"
                                   "\xF0\x90\x80\x80|\xF4\x8F\xBF\xBF";
    // From C++ to Java first. JNI's own text functions use a modified UTF-8 that writes U+10000 as
    // two surrogates of three bytes each, six bytes in place of the four here, so standard text
    // past U+FFFF needs a conversion of its own.
    openOtherApps(boundaries.c_str());
    EXPECT_EQ(JavaStandIns::takeCalls().at(0).args, std::vector<std::string>{boundaries});

    // The same text now comes back as a method's result, which tests the other direction.
    JavaStandIns::setState("gpgPlayerName", boundaries);
    EXPECT_EQ(GPGGetPlayerName(), boundaries);
    EXPECT_EQ(log.count("jni", LogPriority::Warn), 0u);
}

TEST_F(JniHelperTest, ANullTextArrivesEmptyAndMalformedTextIsReplacedWithALogLine) {
    openOtherApps(nullptr);
    // FF occurs nowhere in UTF-8, and C3 opens a two-byte sequence that the end of the text cuts
    // off; each becomes one U+FFFD, the bytes EF BF BD. The literal is split because b is a hex
    // digit and would be read as part of the escape.
    openOtherApps("a\xFF"
                  "b\xC3");
    auto calls = JavaStandIns::takeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{""});
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"a\xEF\xBF\xBD"
                                                      "b\xEF\xBF\xBD"});
    EXPECT_TRUE(log.contains("jni", "malformed UTF-8"));
}

TEST_F(JniHelperTest, LocalReferencesDoNotGrowOverAHundredThousandCalls) {
    // -Xcheck:jni writes "JNI local refs: N, exceeds capacity: M" to the log as soon as this thread holds
    // more local references than planned (32), and again for every 32 more; the fixture fails on it.
    JavaStandIns::setState("gpgPlayerName", "Pupi");
    const std::string text(1000, 'p');
    const auto start = std::chrono::steady_clock::now();
    constexpr int CALLS = 100000;
    // Lives outside the loop because a leak ends the run early, and the line printed at the end
    // gives the count really reached.
    int made = 0;
    {
        QuietStderr quiet; // a quarter of the calls report a missing class
        for (; made < CALLS; ++made) {
            switch (made % 4) {
            case 0:
                isAppInstalled(text.c_str());
                break; // text argument, boolean result
            case 1:
                GPGGetPlayerName();
                break; // text result
            case 2:
                displayToast(bridgetest::TEXT_ONE, made);
                break; // text and int arguments
            default:
                JniHelper::callStatic<void>("com/lumostudio/NoSuchClass", "m");
                break; // failed lookup
            }
            // True at 9999, 19999 and so on. The records are emptied there so that neither list
            // has to hold the whole run.
            if (made % 10000 == 9999) {
                JavaStandIns::takeCalls();
                JniHelper::clearRecords();
                // A leak makes every further JNI call slower (the VM counts the live references): stop early.
                if (log.count("jvm", LogPriority::Verbose) > 0) break;
            }
        }
    }
    // The bridge must still give a correct result after the run, also when it was cut short.
    EXPECT_EQ(GPGGetPlayerName(), "Pupi");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The time is printed for information and has no limit; the complaints make the test fail in
    // the fixture's TearDown().
    std::printf("%d bridge calls in %.2f s, %zu complaints of the VM\n", made, seconds,
                log.count("jvm", LogPriority::Verbose));
}

TEST_F(JniHelperTest, AWorkerThreadIsAttachedForItsCallsAndDetachedWhenItEnds) {
    bridgetest::PageServer server{{{"/ad", "native ad"}}};
    bool online = false;
    std::string page;
    int attachedWhileWorking = 0;
    std::thread worker([&] {
        online = GlobalVar::jniHasInternet();
        page = GlobalVar::jniGetStringFromURL(server.url("/ad"));
        // Counted on the worker itself after two calls. It would be 0 if the thread were detached
        // after each call.
        attachedWhileWorking = JavaStandIns::liveThreadCount(ATTACHED_THREAD);
    });
    // After join() the worker's writes can be read without a lock, and its clean-up at thread end
    // is over, so the count of 0 below does not depend on timing.
    worker.join();
    EXPECT_TRUE(online);
    EXPECT_EQ(page, "native ad");
    EXPECT_EQ(JavaStandIns::takeCalls(),
              (std::vector<JavaStandIns::Call>{{DEVICE, "hasInternetAccess", {}},
                                               {DEVICE, "getStringFromURL", {server.url("/ad")}}}));
    EXPECT_EQ(attachedWhileWorking, 1);
    EXPECT_EQ(JavaStandIns::liveThreadCount(ATTACHED_THREAD), 0) << "the worker left the VM when it ended";
}

// The record of a call tells what was passed and what came back, so that an event log shows it; a long text
// is cut with a mark that says how much was left out.
TEST_F(JniHelperTest, ACallRecordCarriesItsArgumentsAndItsResult) {
    using engine::events::Value;
    // 250 letters and one two-byte character make 252 bytes. The record keeps the first 200, so
    // its mark reports 52 left out: bytes are counted, not characters.
    const std::string longText = std::string(250, 'a') + "\xC3\xA9";
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<Value> args;
        bool hasResult;
        // Compared only when hasResult is set; in the other cases the value just fills the field.
        Value result;
    };
    // Two expected results are fetched through the bridge while this table is built. Those calls
    // leave records too, which the clearing at the start of each case removes.
    const std::vector<Case> cases = {
        {"text and number",
         [] { JniHelper::callStatic<void>(DEVICE, "showToast", "Halo", 3); },
         {Value("Halo"), Value(3)},
         false,
         Value(false)},
        {"flag",
         [] { JniHelper::callStatic<void>(DEVICE, "showDialogUpdate", true); },
         {Value(true)},
         false,
         Value(false)},
        {"text result",
         [] { JniHelper::callStatic<std::string>(DEVICE, "getPackageName"); },
         {},
         true,
         Value(JniHelper::callStatic<std::string>(DEVICE, "getPackageName"))},
        {"number result",
         [] { JniHelper::callStatic<int>(DEVICE, "getVersionSDK"); },
         {},
         true,
         Value(getVersionSDK())},
        {"flag result",
         [] { JniHelper::callStatic<bool>(DEVICE, "hasInternetAccess"); },
         {},
         true,
         Value(true)},
        {"long text",
         [&] { JniHelper::callStatic<void>(DEVICE, "openOtherApp", longText); },
         {Value(std::string(200, 'a') + "...[52 more bytes]")},
         false,
         Value(false)},
        {"missing method",
         [] { JniHelper::callStatic<int>(DEVICE, "noSuchMethod", "x"); },
         {Value("x")},
         false,
         Value(false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JniHelper::clearRecords();
        c.call();
        auto records = JniHelper::records();
        ASSERT_EQ(records.size(), 1u);
        // The arguments are recorded even when the lookup fails: the missing method still shows
        // its "x", though it has no result.
        EXPECT_EQ(records[0].args, c.args);
        EXPECT_EQ(records[0].hasResult, c.hasResult);
        if (c.hasResult) {
            EXPECT_EQ(records[0].result, c.result);
        }
    }
}
