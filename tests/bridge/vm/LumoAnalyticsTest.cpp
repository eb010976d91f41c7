/*
 * Checks that one LumoAnalytics report becomes exactly one Java call and one debug line. A table
 * pairs each report with the call, the JNI signature and the text it should produce. The loop
 * clears the log and the JNI records, runs the report, then compares all three.
 */
#include "BridgeVmTest.h"

#include "bridge/LumoAnalytics.h"

#include <functional>

namespace JavaStandIns = bridgetest::JavaStandIns;

namespace {
const std::string FIREBASE = "com/lumostudio/library/FirebaseWrapper";

// The report is stored as a callable so that it runs inside the loop, after the records have been
// cleared.
struct Case {
    std::function<void()> report;
    JavaStandIns::Call call;
    std::string signature;
    std::string debugLine;
};
} // namespace

using LumoAnalyticsTest = BridgeVmTest;

TEST_F(LumoAnalyticsTest, EachReportIsOneJavaCallAndOneDebugLine) {
    // One row captures this string by reference and passes its c_str(), so it has to outlive the
    // loop.
    const std::string missingKeys = "Native_Key invalid : title. ";
    const std::vector<Case> cases = {
        {[] { LumoAnalytics::logScreen("SceneGameBerhitung"); },
         {FIREBASE, "logScreen", {"SceneGameBerhitung"}},
         "(Ljava/lang/String;)V",
         "screen SceneGameBerhitung"},
        {[] { LumoAnalytics::logScreen("SceneTamat - AutoPlay"); },
         {FIREBASE, "logScreen", {"SceneTamat - AutoPlay"}},
         "(Ljava/lang/String;)V",
         "screen SceneTamat - AutoPlay"},
        {[] { LumoAnalytics::logAction("Button", "Facebook"); },
         {FIREBASE, "logEvent", {"Button", "Facebook"}},
         "(Ljava/lang/String;Ljava/lang/String;)V",
         "action Button / Facebook"},
        {[&] { LumoAnalytics::logAction("PERINGATAN", missingKeys.c_str()); },
         {FIREBASE, "logEvent", {"PERINGATAN", missingKeys}},
         "(Ljava/lang/String;Ljava/lang/String;)V",
         "action PERINGATAN / " + missingKeys},
        {[] { LumoAnalytics::logScreen(nullptr); },
         {FIREBASE, "logScreen", {""}},
         "(Ljava/lang/String;)V",
         "screen "},
        {[] { LumoAnalytics::logEvent("level done"); },
         {FIREBASE, "logCustom", {"level done"}},
         "(Ljava/lang/String;)V",
         "event level done"},
        {[] { LumoAnalytics::addEvent("page", std::string("SceneRead03")); },
         {FIREBASE, "addToBundle", {"page", "SceneRead03"}},
         "(Ljava/lang/String;Ljava/lang/String;)V",
         "bundle page = SceneRead03"},
        {[] { LumoAnalytics::addEvent("stars", 5); },
         {FIREBASE, "addToBundle", {"stars", "5"}},
         "(Ljava/lang/String;I)V",
         "bundle stars = 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.debugLine);
        log.clear();
        engine::JniHelper::clearRecords();
        c.report();
        EXPECT_EQ(JavaStandIns::takeCalls(), std::vector<JavaStandIns::Call>{c.call});
        // Stops the test here if nothing was recorded, because the next line reads element 0. The
        // line count below is asserted for the same reason.
        ASSERT_EQ(engine::JniHelper::records().size(), 1u);
        EXPECT_EQ(engine::JniHelper::records()[0].signature, c.signature);
        auto lines = log.lines("analytics");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].message, c.debugLine);
        EXPECT_EQ(lines[0].priority, engine::LogPriority::Debug);
    }
}
