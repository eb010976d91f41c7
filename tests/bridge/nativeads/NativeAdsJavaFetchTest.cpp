/*
 * Drives a native-ad load from downloadAds() to its end, with local page servers in place of the
 * net. Results reach the main thread through the director's main loop, so the tests keep turning
 * that loop in settle() until the state they wait for appears. The cases cover a fetch that
 * succeeds, one that times out and ends at the offline entry, and a run without internet.
 */
#include "../vm/BridgeVmTest.h"
#include "PageServer.h"

#include "ads/NativeAds.h"
#include "common/BuildSettings.h"
#include "platform/WorkerThreads.h"
#include "support/TestHttpServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace {

// The native-ad load with its text fetched by the Java stand-in, through the real JNI path on a worker
// thread, as on a phone.
class NativeAdsJavaFetchTest : public BridgeVmTest {
  protected:
    void SetUp() override {
        BridgeVmTest::SetUp();
        // The state is reached through static functions and outlives a test, so it is reset both
        // before and after each one.
        NativeAds::resetState();
        engine::FileUtils::getInstance()->setWritablePath(writable);
        // Both addresses lead to the local server by default; a test that needs another ad page
        // sets NativeAdUrl again before downloadAds().
        BuildSettings::set(BuildSettings::Key::NativeAdUrl, server.url(""));
        BuildSettings::set(BuildSettings::Key::GeolocationUrl, server.url(""));
        runScene();
    }
    void TearDown() override {
        NativeAds::resetState();
        // Comes before the settings are reset and the folder is removed, since a worker still
        // running could be using either.
        engine::WorkerThreads::instance().shutdown();
        BuildSettings::reset();
        // One test shortens the transfer time-out, so the limits are applied again from the reset
        // settings.
        BuildSettings::applyTransferLimits();
        BridgeVmTest::TearDown();
        std::error_code ignored;
        // With an error code the removal does not throw, and a folder that was never made is no
        // error.
        std::filesystem::remove_all(writable, ignored);
    }
    // Turns the main loop up to 2500 times with a sleep of 2 ms, so it waits at least 5 seconds
    // before giving up. done is asked once more at the end, also after it has already returned
    // true, so it must give the same answer when repeated.
    bool settle(const std::function<bool()>& done) {
        for (int i = 0; i < 2500 && !done(); ++i) {
            engine::Director::getInstance()->mainLoop(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Counts only fetches whose sole argument is the ad address now in the state; a fetch of
    // another address, such as the geolocation page, is left out.
    int fetches(const std::vector<bridgetest::JavaStandIns::Call>& calls) const {
        int n = 0;
        for (const auto& call : calls)
            n += call.method == "getStringFromURL" && call.args == std::vector{NativeAds::state().nativeURL};
        return n;
    }

    // The icon and impression addresses are built on base, so a load of this record asks the
    // test's own server for them.
    static std::string record(const std::string& base) {
        return R"({"items": [{"creative_url": ")" + base + R"(/icon.png", "imp_url": ")" + base +
               R"(/imp", "click_url": "http://127.0.0.1:9/c", "title": "Dari Java", "displayed_advertiser": "Kiko"}]})";
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    std::string writable =
        (std::filesystem::temp_directory_path() / ("pupiland-nativeads-" + std::to_string(::getpid())))
            .string() +
        "/";
    // The icon must be a picture: anything else keeps the offline entry.
    static std::string picture() {
        std::ifstream file(std::string(PUPILAND_TEST_ASSETS) + "/Test/Picture.png", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Has no "/ad" page, so the test of a successful load brings a second server for it.
    bridgetest::PageServer server{{{"/icon.png", picture()}, {"/json/", R"({"country": "Indonesia"})"}}};
};

TEST_F(NativeAdsJavaFetchTest, TheJavaPartFetchesTheTextOnAWorkerThreadAndTheAdGoesOnline) {
    // The record contains the address of the first server, so that one must be running before this
    // page can be written.
    bridgetest::PageServer ads{{{"/ad", record(server.url(""))}}};
    BuildSettings::set(BuildSettings::Key::NativeAdUrl, ads.url(""));
    NativeAds::setOfflineData("Pupi Quest", "Petualangan", "com.lumostudio.pupiquest",
                              "native_data/icon.png");
    NativeAds::initWithAdspotID("PUPI0000001");
    NativeAds::downloadAds();
    ASSERT_TRUE(settle([] { return !NativeAds::state().onProgress; }));
    EXPECT_FALSE(NativeAds::state().offlineMode);
    EXPECT_EQ(NativeAds::state().parsedTitle, "Dari Java");
    // One fetch for the load and one more after the record parsed; each handed back on the main thread.
    std::vector<bridgetest::JavaStandIns::Call> calls;
    ASSERT_TRUE(settle([&] {
        // takeCalls() hands over only what was logged since the last time, so the batches are
        // gathered in calls; otherwise two fetches seen in different turns would never add up to
        // 2.
        auto more = bridgetest::JavaStandIns::takeCalls();
        calls.insert(calls.end(), more.begin(), more.end());
        return fetches(calls) == 2;
    }));
    std::string page = record(server.url(""));
    // A logged call shows only that the fetch was started; its text arrives in a later turn of the
    // main loop, hence a wait of its own.
    ASSERT_TRUE(settle([&] { return NativeAds::state().jsonData == page; }));
}

// A body that trickles for ever ends the Java fetch at its time-out: the load goes on to the file task and,
// that failing too, to the offline entry.
TEST_F(NativeAdsJavaFetchTest, AFetchWhoseBodyNeverEndsRunsOutOfTimeAndTheOfflineEntryShows) {
    test::TestHttpServer ads;
    ads.fail("/ad", test::TestHttpServer::Fault::EndlessBody);
    BuildSettings::set(BuildSettings::Key::NativeAdUrl, ads.base());
    BuildSettings::set(BuildSettings::Key::TransferTimeoutMs, "1000");
    setStandIns({{"fetchTimeoutSeconds", "1"}});
    NativeAds::setOfflineData("Pupi Quest", "Petualangan", "com.lumostudio.pupiquest",
                              "native_data/icon.png");
    NativeAds::initWithAdspotID("PUPI0000001");
    NativeAds::downloadAds();
    ASSERT_TRUE(settle([&] { return ads.countPrefix("/ad?") == 2; })) << "the file task follows the fetch";
    ASSERT_TRUE(settle([] { return !NativeAds::state().onProgress; }));
    EXPECT_TRUE(NativeAds::state().offlineMode);
    EXPECT_TRUE(NativeAds::state().adsReady);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Pupi Quest");
    EXPECT_TRUE(NativeAds::state().jsonData.empty());
}

TEST_F(NativeAdsJavaFetchTest, WithoutInternetTheJavaFetchIsSkipped) {
    setStandIns({{"internet", "false"}});
    NativeAds::initWithAdspotID("PUPI0000001");
    NativeAds::downloadAds();
    ASSERT_TRUE(settle([] { return !NativeAds::state().onProgress; }));
    EXPECT_TRUE(NativeAds::state().offlineMode);
    // Asked only after the load has ended, so a fetch made at any stage of it would be in the log
    // by now.
    EXPECT_EQ(fetches(bridgetest::JavaStandIns::takeCalls()), 0);
}

} // namespace
