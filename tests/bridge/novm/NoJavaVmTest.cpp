/*
 * Uses the bridge in a process where getJavaVM() gives null: first function by function, then
 * through LumoAds and LumoAnalytics, and last by trying to make a VM from a library that does not
 * exist. The lookup records and the log show how far a call got, so they are compared along with
 * the returned values.
 */
#include "BridgeCases.h"
#include "support/LogCapture.h"

#include "ads/LumoAds.h"
#include "bridge/LumoAnalytics.h"
#include "platform/JavaVmHost.h"
#include "platform/JniHelper.h"

#include <gtest/gtest.h>

using engine::JniHelper;
using engine::LogPriority;

// A desktop run without Java: every call fails cleanly with one report.
class NoJavaVmTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A VM stays with its process, so a test that starts one cannot run in the same process as
        // these.
        ASSERT_EQ(JniHelper::getJavaVM(), nullptr);
        JniHelper::clearRecords();
    }
    test::LogCapture log;
};

TEST_F(NoJavaVmTest, EveryFunctionGivesItsFailureValueWithOneReport) {
    for (const auto& c : bridgetest::bridgeCases("http://127.0.0.1:9/page", "")) {
        SCOPED_TRACE(c.function);
        log.clear();
        JniHelper::clearRecords();
        EXPECT_EQ(c.call(), c.failure);
        auto reports = log.lines("jni", LogPriority::Warn);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].message.find(c.className + "." + c.method + " " + c.signature),
                  std::string::npos)
            << reports[0].message;
        EXPECT_NE(reports[0].message.find("no Java VM"), std::string::npos);
        auto records = JniHelper::records();
        ASSERT_EQ(records.size(), 1u);
        // The record is made although the lookup fails, and it keeps the signature that was asked
        // for.
        EXPECT_EQ(records[0].signature, c.signature);
        EXPECT_FALSE(records[0].found);
    }
}

TEST_F(NoJavaVmTest, TheFacadeAndAnalyticsGoOnAsIfJavaHadDoneNothing) {
    // Both values are static and steer which services are asked, so they are set before the first
    // call; the service number is put back at the end.
    LumoAds::_AdServiceID = 3;
    LumoAds::_isFirstAd = false;
    EXPECT_FALSE(LumoAds::isInterstitialReady());
    LumoAds::showInterstitial(true);
    LumoAnalytics::logScreen("SceneMenu");
    std::vector<std::string> lookedUp;
    for (const auto& record : JniHelper::records())
        lookedUp.push_back(record.className + "." + record.methodName);
    const std::string library = "com/lumostudio/library/";
    // isInterstitialReady() asks AdMob and, on its false, Kidoz: two lookups.
    // showInterstitial(true) asks AdMob again and then goes straight to Kidoz's show without
    // asking whether it is ready: two more. The fifth is the screen report.
    EXPECT_EQ(lookedUp, (std::vector<std::string>{library + "AdMobInterstitialAdsWrapper.isInterstitialReady",
                                                  library + "KidozInterstitialAdsWrapper.isInterstitialReady",
                                                  library + "AdMobInterstitialAdsWrapper.isInterstitialReady",
                                                  library + "KidozInterstitialAdsWrapper.showInterstitialAds",
                                                  library + "FirebaseWrapper.logScreen"}));
    EXPECT_TRUE(log.contains("analytics", "screen SceneMenu"));
    LumoAds::_AdServiceID = 0;
}

TEST_F(NoJavaVmTest, AVmThatCannotBeMadeLeavesTheProcessWithoutOne) {
    // The third argument names the VM library itself; opening it fails, so no VM is made and the
    // state checked below stays as it was.
    EXPECT_FALSE(engine::JavaVmHost::create("/nowhere", {}, "/nowhere/libjvm.so"));
    EXPECT_TRUE(log.contains("jni", "could not open /nowhere/libjvm.so"));
    EXPECT_FALSE(engine::JavaVmHost::isCreated());
    EXPECT_EQ(JniHelper::getJavaVM(), nullptr);
    EXPECT_FALSE(engine::JavaVmHost::loadLibrary());
}
