#pragma once

#include "ads/NativeAds.h"
#include "platform/FileUtils.h"
#include "support/Harness.h"
#include "support/TestHttpServer.h"

#include "AdsTestSupport.h"

#include <gtest/gtest.h>

// The native-ad client against a local ad network and geolocation service, its tick following app time.
class NativeAdsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        NativeAds::resetState();
        adstest::useShortTimeouts();
        BuildSettings::set(BuildSettings::Key::NativeAdUrl, server.base());
        BuildSettings::set(BuildSettings::Key::GeolocationUrl, server.base());
        NativeAds::setInternetCheck([] { return false; });
        server.serve("/json/", R"({"country": "Indonesia"})");
        server.serve("/icon.png", test::tinyPng(), "image/png");
        server.serve("/imp", "ok", "text/plain");
    }
    void TearDown() override {
        // A text fetch still running may use the fixture; the engine's end would let it go.
        EXPECT_TRUE(adstest::settle([] { return engine::WorkerThreads::instance().runningJobs() == 0; }));
        NativeAds::resetState();
    }

    static constexpr const char* AD_PATH = "/ad";

    std::string record(const std::string& title = "Belajar huruf bersama Kiko",
                       const std::string& clickUrl = "http://127.0.0.1:9/click") const {
        return R"({"items": [{"creative_url": ")" + server.base() + R"(/icon.png", "imp_url": ")" +
               server.base() + R"(/imp", "click_url": ")" + clickUrl + R"(", "title": ")" + title +
               R"(", "displayed_advertiser": "Kiko"}]})";
    }
    void start() {
        NativeAds::setOfflineData("Pupi Quest", "Petualangan seru bersama Pupi!", "com.lumostudio.pupiquest",
                                  "native_data/icon.png");
        NativeAds::initWithAdspotID("PUPI0000001");
    }
    // Moves app time on frame by frame, letting each load that a frame starts finish before the next frame.
    void advanceTo(double time) {
        while (h.now() + 1e-9 < time) {
            h.frames(1);
            ASSERT_TRUE(adstest::settle([] { return !NativeAds::state().onProgress; }))
                << "load still under way at " << h.now();
        }
    }
    bool fileExists(const std::string& name) const {
        return engine::FileUtils::getInstance()->isFileExist(h.writablePath() + name);
    }
    int adRequests() const { return server.countPrefix(std::string(AD_PATH) + "?"); }

    test::Harness h;
    test::TestHttpServer server;
};
