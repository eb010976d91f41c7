/*
 * Starts a Java VM from a class path that holds the activity but not the bridge's classes, then
 * runs the functions of bridgeCases() against it. A call must return its failure value, write one
 * warning and leave one lookup record. At the end the test asks the VM for a class it does have,
 * to show that Java still works after the failed lookups.
 */
#include "BridgeCases.h"
#include "JavaStandIns.h"
#include "support/LogCapture.h"

#include "platform/JniHelper.h"

#include <gtest/gtest.h>

using engine::JniHelper;
using engine::LogPriority;

// A Java part that has the activity but none of the classes the library calls.
class MissingClassTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The capture has to exist before start(), because JNI_OnLoad logs while the library is
        // being loaded.
        test::LogCapture startLog;
        started = bridgetest::JavaStandIns::start(PUPILAND_JAVA_LOADER_JAR);
        loadedByJava = startLog.contains("jni", "JNI_OnLoad");
    }
    void SetUp() override { ASSERT_TRUE(started); }
    void TearDown() override {
        for (const auto& line : log.lines("jvm"))
            ADD_FAILURE() << "the VM complained: " << line.message;
    }
    static inline bool started = false;
    static inline bool loadedByJava = false;
    test::LogCapture log;
};

TEST_F(MissingClassTest, EveryFunctionGivesItsFailureValueWithOneReportAndLeavesNothingPending) {
    EXPECT_TRUE(loadedByJava) << "the activity stand-in loads the library, as on a phone";
    for (const auto& c : bridgetest::bridgeCases("http://127.0.0.1:9/page", "")) {
        SCOPED_TRACE(c.function);
        // Both stores are emptied for each case, so the counts of one below belong to this call
        // alone.
        log.clear();
        JniHelper::clearRecords();
        EXPECT_EQ(c.call(), c.failure);
        auto reports = log.lines("jni", LogPriority::Warn);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].message.find(c.className + "." + c.method + " " + c.signature +
                                          " not found: class missing"),
                  std::string::npos)
            << reports[0].message;
        ASSERT_EQ(JniHelper::records().size(), 1u);
        EXPECT_FALSE(JniHelper::records()[0].found);
    }
    // Java itself still answers: nothing was left pending by the failed lookups.
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    // A failed class lookup leaves a Java exception pending until it is cleared, and FindClass
    // must not be called with one pending, so this check comes first.
    EXPECT_FALSE(env->ExceptionCheck());
    jclass found = env->FindClass("com/lumostudio/desktop/DesktopActivity");
    EXPECT_NE(found, nullptr);
    if (found) env->DeleteLocalRef(found);
}
