/*
 * Tests the download, caching and use of cross-promotion units against a local HTTP server that
 * can also answer badly on purpose. The path under test runs from the list request through
 * adsVector to one picture transfer per usable unit, then to the cache folder, from which
 * isLoaded() and getSprite() read. Much of this is static state, so the fixture resets it before
 * and after each test. Transfers run on other threads: the tests start them, wait until no slot is
 * busy, and only then look at files, counts and logs. The parameterised suites feed the same path
 * with bad pictures, failed refreshes and bad lists.
 */
#include "ads/LumoCrossAds.h"
#include "ads/AdText.h"
#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "platform/TransferThread.h"
#include "scene/Sprite.h"
#include "support/BadPictures.h"
#include "support/DeepJson.h"
#include "support/Harness.h"
#include "support/TestHttpServer.h"

#include "AdsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace engine;
using Fault = test::TestHttpServer::Fault;

namespace {

constexpr const char* LIST_PATH = "/cross/v2/ads_request/com.lumostudio.pupiland/android";
// A list case keeps just the c_str() pointer of this text, so the string lives at namespace scope,
// where it outlasts the cases that point into it.
const std::string DEEP_LIST = test::deeplyNested("ads", 1000000);

// The smallest concrete Application: its callbacks do nothing. A test that opens an address makes
// one on its stack first, for as long as the test runs.
class TestApp : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class LumoCrossAdsTest : public ::testing::Test {
  protected:
    // The short time-outs matter for the answers that never come or never end, as without them
    // startAndSettle() would wait for the full limits. The second picture has six more bytes than
    // the first, so the size of a cached file tells which of the two was stored.
    void SetUp() override {
        LumoCrossAds::resetState();
        adstest::useShortTimeouts();
        BuildSettings::set(BuildSettings::Key::CrossPromotionUrl, server.base());
        server.serve("/pic/1.png", test::tinyPng(), "image/png");
        server.serve("/pic/2.png", test::tinyPng() + "second", "image/png");
    }
    void TearDown() override { LumoCrossAds::resetState(); }

    std::string unit(int id, const std::string& name, const std::string& picture) const {
        // The arguments go into the JSON as they are, without escaping, so a name with a quote, a
        // backslash or a control character has to be written as JSON by the caller.
        return R"({"id_unit": )" + std::to_string(id) + R"(, "name_unit": ")" + name +
               R"(", "url_image": ")" + server.base() + picture + R"("})";
    }
    // `units` is the inside of the array: the callers put the commas between units themselves, and
    // an empty string gives an empty list.
    void serveList(const std::string& units) { server.serve(LIST_PATH, R"({"ads": [)" + units + "]}"); }
    // A slot stays marked while its transfer is under way, so no marked slot means that the list
    // and the pictures it led to have been dealt with.
    bool idle() const {
        for (bool busy : LumoCrossAds::_isDownloading)
            if (busy) return false;
        return true;
    }
    void startAndSettle() {
        LumoCrossAds::initWithPackageName("com.lumostudio.pupiland");
        // A fatal failure in a helper leaves just the helper; the test that called it goes on with
        // its next line.
        ASSERT_TRUE(adstest::settle([&] { return idle(); }));
    }
    // The cache is the "internal" folder under the harness's writable path; a unit's picture lies
    // there as unit_NAME_ads.png, for example unit_exit_ads_id_ads.png.
    std::string cached(const std::string& name) const { return h.writablePath() + "internal/" + name; }

    test::Harness h;
    test::TestHttpServer server;
};

TEST_F(LumoCrossAdsTest, TheListAndItsPicturesLandInTheCacheFolder) {
    serveList(unit(3, "icon_ads1", "/pic/1.png") + "," + unit(4, "exit_ads_id", "/pic/2.png"));
    startAndSettle();
    EXPECT_EQ(LumoCrossAds::_requestURL, server.base() + LIST_PATH);
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(cached("LUMAds.json")));
    ASSERT_EQ(LumoCrossAds::adsVector.size(), 2u);
    EXPECT_EQ(LumoCrossAds::adsVector[1].id, 4);
    EXPECT_EQ(LumoCrossAds::adsVector[1].name, "exit_ads_id");
    EXPECT_TRUE(LumoCrossAds::isLoaded("icon_ads1"));
    EXPECT_TRUE(LumoCrossAds::isLoaded("exit_ads_id"));
    EXPECT_FALSE(LumoCrossAds::isLoaded("icon_ads2"));
    // The six extra bytes show that the second unit got its own picture, and that bytes after the
    // end of the image do not make it a bad one.
    EXPECT_EQ(FileUtils::getInstance()->getFileSize(cached("unit_exit_ads_id_ads.png")),
              int64_t(test::tinyPng().size() + 6));
    // A finished download must not leave its temporary file beside the picture.
    EXPECT_TRUE(adstest::temporaries(h.writablePath()).empty());
    // Every sprite of a picture shows the texture of its one decode.
    EXPECT_EQ(LumoCrossAds::getSprite("exit_ads_id")->getTexture(),
              LumoCrossAds::getSprite("exit_ads_id")->getTexture());
}

TEST_F(LumoCrossAdsTest, TheLastUnitOfANameWinsAndOthersCountAsZero) {
    serveList(unit(7, "icon_ads1", "/pic/1.png") + "," + unit(9, "icon_ads1", "/pic/2.png"));
    startAndSettle();
    // Both units share one name and so one cache file; the id that counts is that of the later
    // entry, 9 and not 7. A name that is not listed gives 0.
    EXPECT_EQ(LumoCrossAds::getAdIdByName("icon_ads1"), 9);
    EXPECT_EQ(LumoCrossAds::getAdIdByName("icon_ads4"), 0);
    EXPECT_TRUE(LumoCrossAds::isLoaded("icon_ads1"));
}

TEST_F(LumoCrossAdsTest, ViewsAndClicksGoToTheServicePaths) {
    TestApp app;
    serveList(unit(12, "icon_ads1", "/pic/1.png"));
    startAndSettle();
    auto sprite = LumoCrossAds::getSprite("icon_ads1");
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    // A unit without a picture still gives a sprite, of size zero, and asking for it is counted as
    // a view under id 0. This is why two view requests are waited for below.
    auto empty = LumoCrossAds::getSprite("icon_ads3");
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    ASSERT_TRUE(adstest::settle([&] {
        return server.count("/cross/v2/ads_view/12/com.lumostudio.pupiland/android") == 1 &&
               server.count("/cross/v2/ads_view/0/com.lumostudio.pupiland/android") == 1;
    }));
    LumoCrossAds::open("icon_ads1");
    ASSERT_EQ(h.openedUrls().size(), 1u);
    EXPECT_EQ(h.openedUrls()[0], server.base() + "/cross/v2/ads_click/12/com.lumostudio.pupiland/android");
}

TEST_F(LumoCrossAdsTest, AnEmptyCachedPictureIsNotLoadedAndAnEarlierOneIs) {
    // Nothing has created the cache folder yet, and files are put into it by hand as if an earlier
    // run had left them.
    FileUtils::getInstance()->createDirectory(h.writablePath() + "internal");
    FileUtils::getInstance()->writeStringToFile("", cached("unit_icon_ads2_ads.png"));
    std::string png = test::tinyPng();
    FileUtils::getInstance()->writeDataToFile(std::vector<uint8_t>(png.begin(), png.end()),
                                              cached("unit_icon_ads3_ads.png"));
    // The list request fails, so what isLoaded() reports can come from the files alone: a cached
    // picture is usable without a list.
    server.fail(LIST_PATH, Fault::NotFound);
    startAndSettle();
    EXPECT_FALSE(LumoCrossAds::isLoaded("icon_ads2"));
    EXPECT_TRUE(LumoCrossAds::isLoaded("icon_ads3"));
}

TEST_F(LumoCrossAdsTest, AFailedListIsAskedForAgainEveryTwentyFiveSecondsUntilItComes) {
    server.fail(LIST_PATH, Fault::ServerError);
    startAndSettle();
    EXPECT_EQ(server.count(LIST_PATH), 1);
    EXPECT_TRUE(LumoCrossAds::_isFailedDownload);
    // Steps one frame at a time and lets transfers end after each, so that real network time
    // cannot fall behind simulated time. The 1e-9 keeps rounding in the summed frame times from
    // adding one frame too many.
    auto advanceTo = [&](double t) {
        while (h.now() + 1e-9 < t) {
            h.frames(1);
            ASSERT_TRUE(adstest::settle([&] { return idle(); }));
        }
    };
    // The retry is pinned between 24.95 s and 25.02 s. It fails once more, as the good list is
    // served only afterwards, and the third request at 50 s gets it.
    advanceTo(24.95);
    EXPECT_EQ(server.count(LIST_PATH), 1);
    advanceTo(25.02);
    EXPECT_EQ(server.count(LIST_PATH), 2);
    serveList(unit(1, "icon_ads1", "/pic/1.png"));
    advanceTo(50.02);
    EXPECT_EQ(server.count(LIST_PATH), 3);
    EXPECT_EQ(LumoCrossAds::adsVector.size(), 1u);
    // Two more periods of 25 s pass, at 75 s and 100 s, without another request.
    advanceTo(100.02);
    EXPECT_EQ(server.count(LIST_PATH), 3) << "no list after one has come";
}

TEST_F(LumoCrossAdsTest, ATwentySixthTransferTakesSlotZeroAndAbandonsItsTransfer) {
    server.fail("/slow.png", Fault::EndlessBody);
    // The 25 slow units fill slots 0 to 24, slow0 in slot 0, slow1 in slot 1 and so on. The 26th
    // finds no slot free and takes over slot 0.
    std::string units;
    for (int i = 0; i < 25; ++i)
        units += (i ? "," : "") + unit(i + 1, "slow" + std::to_string(i), "/slow.png");
    units += "," + unit(26, "quick", "/pic/1.png");
    serveList(units);
    // No time-out may end the quick one beside 25 endless streams on a busy machine: it ends by itself.
    BuildSettings::set(BuildSettings::Key::TransferTimeoutMs, "600000");
    // The fixture had set short time-outs. Both the build setting and the client's own limit are
    // raised, since either of them could end a transfer.
    TransferLimits limits = HttpClient::limits();
    limits.longestTransferMs = 600000;
    HttpClient::setLimits(limits);
    // startAndSettle() cannot be used here: 24 transfers never end, so no moment comes when all
    // slots are free.
    LumoCrossAds::initWithPackageName("com.lumostudio.pupiland");
    ASSERT_TRUE(adstest::settle([] { return LumoCrossAds::adsVector.size() == 26; }));
    ASSERT_TRUE(adstest::settle([] { return LumoCrossAds::isLoaded("quick"); }));
    // The quick picture has arrived, so its slot is free again, while the other streams go on
    // undisturbed.
    EXPECT_FALSE(LumoCrossAds::_isDownloading[0]);
    for (int slot = 1; slot < 25; ++slot)
        EXPECT_TRUE(LumoCrossAds::_isDownloading[slot]) << "slow" << slot << " still streams";
    // Slot 0's first transfer (slow0) was abandoned: no handler ran for it and, once let go of, it left
    // nothing behind.
    ASSERT_TRUE(adstest::settle([] { return TransferThread::instance().pending() == 24; }));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(cached("unit_slow0_ads.png")));
    // The 24 running streams may have temporary files of their own; only one for slow0 would be
    // wrong.
    for (const std::string& part : adstest::temporaries(h.writablePath()))
        EXPECT_EQ(part.find("unit_slow0_ads.png"), std::string::npos) << part;
}

// Single dots, hyphens and underscores are allowed, but two dots in a row, either slash, blanks,
// control characters and bytes outside ASCII are not.
TEST(LumoCrossAdsNames, OnlyPlainUnitNamesNameAFile) {
    // The names are std::string because one holds a NUL: its length of 14 is given, 9 for
    // "icon_ads1", 1 for the NUL and 4 for "evil", as a plain literal would end at the NUL. The
    // literal split before "1sda" ends the hex escape there; otherwise the digit 1 would be read
    // as part of it.
    struct Case {
        std::string name;
        bool safe;
    } cases[] = {{"icon_ads1", true},
                 {"exit.ads", true},
                 {"exit_ads-id", true},
                 {"../evil", false},
                 {"a/b", false},
                 {"a\\b", false},
                 {"a..b", false},
                 {"..", false},
                 {std::string("icon_ads1\0evil", 14), false},
                 {"icon ads1", false},
                 {"icon\nads1", false},
                 {"icon_\xE2\x80\xAE"
                  "1sda",
                  false},
                 {"ikon_\xC3\xA9", false}};
    for (const Case& c : cases)
        EXPECT_EQ(LumoCrossAds::isSafeUnitName(c.name), c.safe) << AdText::printable(c.name);
}

TEST_F(LumoCrossAdsTest, AnUnsafeUnitNameIsNotDownloadedButStillListed) {
    serveList(unit(5, "../../escape", "/pic/1.png"));
    startAndSettle();
    ASSERT_EQ(LumoCrossAds::adsVector.size(), 1u);
    // The unit stays in adsVector with its name unchanged; what is refused is the step that would
    // turn the name into a path, so no picture is even asked for.
    EXPECT_EQ(server.countPrefix("/pic"), 0);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(h.writablePath() + "escape_ads.png"));
    EXPECT_TRUE(h.logged("cannot name a file"));
}

TEST_F(LumoCrossAdsTest, ANulInAUnitNameDoesNotPassForTheNameBeforeIt) {
    serveList(unit(3, "icon_ads1", "/pic/1.png") + R"(, {"id_unit": 4, "name_unit": "icon_ads1\u0000evil",
               "url_image": ")" +
              server.base() + R"(/pic/2.png"})");
    startAndSettle();
    ASSERT_EQ(LumoCrossAds::adsVector.size(), 2u);
    EXPECT_EQ(LumoCrossAds::adsVector[1].name, std::string("icon_ads1\0evil", 14));
    EXPECT_EQ(server.count("/pic/2.png"), 0);
    // The size is that of the first picture. Had the name been cut at the NUL, the second unit
    // would have written over this file with one six bytes longer, and as the later entry it would
    // also have made the id 4.
    EXPECT_EQ(FileUtils::getInstance()->getFileSize(cached("unit_icon_ads1_ads.png")),
              int64_t(test::tinyPng().size()));
    EXPECT_EQ(LumoCrossAds::getAdIdByName("icon_ads1"), 3);
    EXPECT_TRUE(h.logged("unit name \"icon_ads1\\x00evil\" cannot name a file"));
}

// Counts log lines instead of just finding one, so that a test can tell a message written once
// from one repeated on each call.
int linesAbout(const test::Harness& h, const std::string& fragment) {
    const std::vector<engine::LogRecord> lines = h.logs();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
        return line.message.find(fragment) != std::string::npos;
    }));
}

// The two suites need different parameter sets, so each has a class of its own. Deriving the
// second from the first shares the fixture, not the tests: TEST_P binds a test to the class it
// names.
class LumoCrossAdsBadPictureTest : public LumoCrossAdsTest,
                                   public ::testing::WithParamInterface<test::BadPicture> {};
class LumoCrossAdsBadCacheTest : public LumoCrossAdsBadPictureTest {};

TEST_P(LumoCrossAdsBadPictureTest, ADownloadThatIsNoPictureIsNotCached) {
    // The server declares image/png, so the refusal has to come from the bytes themselves.
    server.serve("/pic/bad.png", GetParam().bytes, "image/png");
    serveList(unit(3, "icon_ads1", "/pic/bad.png"));
    startAndSettle();
    EXPECT_EQ(server.count("/pic/bad.png"), 1);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(cached("unit_icon_ads1_ads.png")));
    EXPECT_FALSE(LumoCrossAds::isLoaded("icon_ads1"));
    EXPECT_EQ(linesAbout(h, "not a picture to show"), 1);
    EXPECT_TRUE(adstest::temporaries(h.writablePath()).empty());
}

TEST_P(LumoCrossAdsBadCacheTest, ACachedFileThatIsNoPictureIsDroppedAndGivesAnEmptySprite) {
    FileUtils::getInstance()->createDirectory(h.writablePath() + "internal");
    std::string bytes = GetParam().bytes;
    FileUtils::getInstance()->writeDataToFile(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                              cached("unit_exit_ads_id_ads.png"));
    server.fail(LIST_PATH, Fault::NotFound);
    startAndSettle();
    EXPECT_FALSE(LumoCrossAds::isLoaded("exit_ads_id"));
    // The second call is on purpose. The first finds the bad file, logs it and removes it; the
    // second finds no file, so the log still has one line at the end.
    EXPECT_FALSE(LumoCrossAds::isLoaded("exit_ads_id"));
    EXPECT_EQ(LumoCrossAds::getSprite("exit_ads_id")->getContentSize(), Size(0, 0));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(cached("unit_exit_ads_id_ads.png")));
    EXPECT_EQ(linesAbout(h, "not a picture to show"), 1);
}

// The parameter's name becomes part of the test name, where googletest accepts only letters,
// digits and underscores and needs each name to be unique in its suite.
INSTANTIATE_TEST_SUITE_P(Pictures, LumoCrossAdsBadPictureTest, ::testing::ValuesIn(test::badPictures()),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a decode finds damaged pixels, and a picture is decoded once, as it arrives.
std::vector<test::BadPicture> faultsInTheHeader() {
    std::vector<test::BadPicture> found = test::badPictures();
    std::erase_if(found, [](const test::BadPicture& bad) { return bad.passesHeaderCheck; });
    return found;
}
INSTANTIATE_TEST_SUITE_P(Pictures, LumoCrossAdsBadCacheTest, ::testing::ValuesIn(faultsInTheHeader()),
                         [](const auto& info) { return std::string(info.param.name); });

// With Fault::None the body is served as a normal answer; with another fault the server makes the
// answer and the body is ignored.
struct RefreshCase {
    const char* name;
    Fault fault;
    std::string body;
};

// googletest finds this overload by the argument's namespace and prints the short name instead of
// the whole struct.
void PrintTo(const RefreshCase& c, std::ostream* out) {
    *out << c.name;
}

class LumoCrossAdsRefreshTest : public LumoCrossAdsTest, public ::testing::WithParamInterface<RefreshCase> {};

// The pictures of an earlier run stay when this run's come back without a picture to show.
TEST_P(LumoCrossAdsRefreshTest, ARefreshThatFailsKeepsTheCachedPictures) {
    const RefreshCase& c = GetParam();
    FileUtils::getInstance()->createDirectory(h.writablePath() + "internal");
    // A 6 by 6 picture is good in itself, so a change in the file could come only from the
    // refresh.
    const std::string earlier = test::pngOfSides(6, 6);
    std::string units;
    for (const char* name : {"icon_ads1", "icon_ads2", "icon_ads3", "icon_ads4", "exit_ads_id"}) {
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(earlier, LumoCrossAds::imagePath(name)));
        units += std::string(units.empty() ? "" : ",") + unit(1, name, "/pic/refresh.png");
    }
    if (c.fault == Fault::None)
        server.serve("/pic/refresh.png", c.body, "image/png");
    else
        server.fail("/pic/refresh.png", c.fault);
    serveList(units);
    startAndSettle();
    // Five requests prove that a refresh was tried for each name; without them the unchanged files
    // would prove nothing.
    EXPECT_EQ(server.count("/pic/refresh.png"), 5);
    for (const char* name : {"icon_ads1", "icon_ads2", "icon_ads3", "icon_ads4", "exit_ads_id"}) {
        EXPECT_TRUE(LumoCrossAds::isLoaded(name)) << name;
        // Compared byte by byte: isLoaded() alone would also accept a different good picture.
        EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(LumoCrossAds::imagePath(name)), earlier)
            << name;
    }
}

// The first three answers bring no body to store. The last two are complete transfers whose
// content is refused.
INSTANTIATE_TEST_SUITE_P(Answers, LumoCrossAdsRefreshTest,
                         ::testing::Values(RefreshCase{"NotModified", Fault::NotModified, ""},
                                           RefreshCase{"NoContent", Fault::NoContent, ""},
                                           RefreshCase{"EmptyBody", Fault::EmptyBody, ""},
                                           RefreshCase{"HtmlPage", Fault::None, "<html>busy</html>"},
                                           RefreshCase{"Svg", Fault::None, test::svgOfSides(4096, 4096)}),
                         [](const auto& info) { return std::string(info.param.name); });

// `body` is not owned and has to outlive the case, which holds for literals and for DEEP_LIST.
// `units` is the length expected of adsVector afterwards.
struct ListCase {
    const char* name;
    Fault fault;
    const char* body;
    size_t units;
};

class LumoCrossAdsListTest : public LumoCrossAdsTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(LumoCrossAdsListTest, BadListsGiveNoUnitsAndNoPictures) {
    const ListCase& c = GetParam();
    if (c.fault == Fault::None)
        server.serve(LIST_PATH, c.body);
    else
        server.fail(LIST_PATH, c.fault);
    // The answers that never end or never begin settle through the fixture's short time-outs.
    startAndSettle();
    EXPECT_EQ(LumoCrossAds::adsVector.size(), c.units);
    EXPECT_EQ(server.countPrefix("/pic"), 0);
    EXPECT_FALSE(LumoCrossAds::isLoaded("icon_ads1"));
    EXPECT_TRUE(adstest::temporaries(h.writablePath()).empty());
    // A transfer that failed waits for the retry; a list that came but was bad does not.
    EXPECT_EQ(LumoCrossAds::_isFailedDownload, c.fault != Fault::None && c.fault != Fault::EmptyBody);
}

// One case expects a unit: of its three entries the object is kept although its members have the
// wrong types, while the number and the string are dropped. Its url_image is a number, so no
// picture is asked for.
INSTANTIATE_TEST_SUITE_P(
    Lists, LumoCrossAdsListTest,
    ::testing::Values(
        ListCase{"NotFound", Fault::NotFound, "", 0}, ListCase{"ServerError", Fault::ServerError, "", 0},
        ListCase{"EmptyBody", Fault::EmptyBody, "", 0},
        ListCase{"TruncatedBody", Fault::TruncatedBody, "", 0},
        ListCase{"EndlessBody", Fault::EndlessBody, "", 0},
        ListCase{"NeverAnswers", Fault::NeverAnswers, "", 0}, ListCase{"HugeBody", Fault::HugeBody, "", 0},
        ListCase{"InvalidJson", Fault::None, "{\"ads\": [", 0},
        ListCase{"DeepNesting", Fault::None, DEEP_LIST.c_str(), 0},
        ListCase{"NoAds", Fault::None, "{\"units\": []}", 0},
        ListCase{"AdsNotAList", Fault::None, "{\"ads\": {\"id_unit\": 1}}", 0},
        ListCase{"WrongMemberTypes", Fault::None,
                 "{\"ads\": [{\"id_unit\": \"7\", \"name_unit\": 5, \"url_image\": 9}, 3, \"x\"]}", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LumoCrossAdsTest, AUnitWithoutAnIdIsKeptWithIdZero) {
    // The entry has no url_image either; a missing member does not cost the unit its place in the
    // list.
    server.serve(LIST_PATH, R"({"ads": [{"name_unit": "icon_ads2"}]})");
    startAndSettle();
    ASSERT_EQ(LumoCrossAds::adsVector.size(), 1u);
    EXPECT_EQ(LumoCrossAds::adsVector[0].id, 0);
    EXPECT_EQ(LumoCrossAds::adsVector[0].name, "icon_ads2");
}

} // namespace
