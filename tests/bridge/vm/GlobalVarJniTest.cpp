#include "BridgeCases.h"
#include "BridgeVmTest.h"

#include "common/GlobalVar.h"

#include <functional>

namespace JavaStandIns = bridgetest::JavaStandIns;

namespace {
const std::string DEVICE = "com/lumostudio/wrapper/CreativeWrapper";

struct Case {
    const char* forward;
    std::function<std::string()> call;
    // Empty for the forwards called for their effect alone; their lambdas return empty text so
    // that all cases fit one type.
    std::string result;
    JavaStandIns::Call javaCall;
};

std::string text(bool value) {
    return value ? "true" : "false";
}
} // namespace

using GlobalVarJniTest = BridgeVmTest;

TEST_F(GlobalVarJniTest, TheForwardsReachTheirJavaMethods) {
    setStandIns(bridgetest::bridgeSettings());
    engine::FileUtils::getInstance()->setWritablePath(::testing::TempDir() + "pupiland-bridge-writable");
    // Read back from FileUtils after it was set, so the expected path has the form the library
    // itself uses.
    const std::string shot = engine::FileUtils::getInstance()->getWritablePath() + "shot 1.png";
    const std::string one = bridgetest::TEXT_ONE;
    const std::vector<Case> cases = {
        {"jniShowRate",
         [] {
             GlobalVar::jniShowRate();
             return std::string();
         },
         "",
         {DEVICE, "showRate", {}}},
        {"jniShowMore",
         [] {
             GlobalVar::jniShowMore();
             return std::string();
         },
         "",
         {DEVICE, "showMore", {}}},
        {"jniShowMail",
         [] {
             GlobalVar::jniShowMail();
             return std::string();
         },
         "",
         {DEVICE, "showMail", {}}},
        {"jniIsTablet", [] { return text(GlobalVar::jniIsTablet()); }, "true", {DEVICE, "isTablet", {}}},
        {"jniHasInternet",
         [] { return text(GlobalVar::jniHasInternet()); },
         "true",
         {DEVICE, "hasInternetAccess", {}}},
        {"jniGetPackageName",
         [] { return GlobalVar::jniGetPackageName(); },
         "com.lumostudio.pupiland",
         {DEVICE, "getPackageName", {}}},
        {"jniOpenOtherApps",
         [&] {
             GlobalVar::jniOpenOtherApps(one);
             return std::string();
         },
         "",
         {DEVICE, "openOtherApp", {one}}},
        {"jniGetCountry", [] { return GlobalVar::jniGetCountry(); }, "ID", {DEVICE, "getCountry", {}}},
        {"jniDisplayToast",
         [&] {
             GlobalVar::jniDisplayToast(one, 1);
             return std::string();
         },
         "",
         {DEVICE, "showToast", {one, "1"}}},
        {"jniCopyScreenshot",
         [] {
             // Only the file name goes in; the Java call must carry the full path in the writable
             // folder first, then the name.
             GlobalVar::jniCopyScreenshot("shot 1.png");
             return std::string();
         },
         "",
         {DEVICE, "copyFileToSD", {shot, "shot 1.png"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forward);
        EXPECT_EQ(c.call(), c.result);
        // Compares the whole list, so an extra call fails just as a missing one does.
        EXPECT_EQ(JavaStandIns::takeCalls(), std::vector<JavaStandIns::Call>{c.javaCall});
    }
}
