/*
 * Runs the native-ad client against a local server and checks which entry it serves, what it asks
 * the network for, and when. start() sets the offline entry and begins the client; advanceTo()
 * then runs app time frame by frame and lets each load finish, so the times in the tests are tick
 * counts. A load fetches the ad record, then its icon, and ends either with the online ad or back
 * on the offline entry. The client's state is static, so the fixture resets it around each test.
 * Later tests put a Java text fetcher beside the file download and check threads, shutdown and the
 * location lookup.
 */
#include "NativeAdsTestFixture.h"
#include "support/DeepJson.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using Fault = test::TestHttpServer::Fault;

namespace {
// Has static storage because an AnswerCase keeps only a pointer to its text, which must stay valid
// until the parameterized tests have run. A parser that recursed once per level would run out of
// stack on a million levels.
const std::string DEEP_RECORD = test::deeplyNested("items", 1000000);

TEST_F(NativeAdsFixture, TheRequestCarriesThePlacementAndTheFixedQuery) {
    start();
    EXPECT_EQ(NativeAds::state().nativeURL,
              server.base() + "/ad?adspot_id=PUPI0000001&ad_type=5&audience_id_type=3&os=android"
                              "&number=1");
    EXPECT_EQ(NativeAds::state().refreshTime, 61);
}

// The seventh tick falls at second 6, so the first request is absent at 5.95 and present at 6.02.
// The load sets the timer back to 0, and seven more ticks lead to second 13.
TEST_F(NativeAdsFixture, UnreachableNetworkServesOfflineAndAsksEachTimeTheCounterReachesSeven) {
    server.fail(AD_PATH, Fault::NotFound);
    start();
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Pupi Quest");
    EXPECT_EQ(NativeAds::getTitle(), "Petualangan seru bersama Pupi!");
    advanceTo(5.95);
    EXPECT_EQ(adRequests(), 0);
    advanceTo(6.02);
    EXPECT_EQ(adRequests(), 1);
    EXPECT_TRUE(NativeAds::state().adsReady);
    EXPECT_EQ(NativeAds::state().timer, 0);
    // With nativeLoaded still false the client keeps the seven-tick rhythm; after a file has
    // arrived it waits 61 ticks instead.
    EXPECT_FALSE(NativeAds::state().nativeLoaded);
    advanceTo(12.95);
    EXPECT_EQ(adRequests(), 1);
    advanceTo(13.02);
    EXPECT_EQ(adRequests(), 2);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Pupi Quest");
    EXPECT_EQ(server.count("/imp"), 0);
}

// The first ad arrives at second 6 and renewals follow 61 ticks apart, at 67, 128 and 189, which
// makes four requests by 189.02.
TEST_F(NativeAdsFixture, OnlineAdArrivesAtSevenAndIsRenewedEverySixtyOneTicks) {
    server.serve(AD_PATH, record());
    start();
    advanceTo(6.02);
    EXPECT_FALSE(NativeAds::state().offlineMode);
    EXPECT_TRUE(NativeAds::state().adsReady);
    // The counter stands at 2 until an icon is fetched, and its new value names the icon file: 3
    // gives adicon3.png.
    EXPECT_EQ(NativeAds::state().refreshCounter, 3);
    EXPECT_TRUE(fileExists("adicon3.png"));
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Kiko");
    EXPECT_EQ(NativeAds::getTitle(), "Belajar huruf bersama Kiko");
    EXPECT_EQ(NativeAds::state().activeURL, "http://127.0.0.1:9/click");

    advanceTo(66.95);
    EXPECT_EQ(adRequests(), 1);
    advanceTo(67.02);
    EXPECT_EQ(adRequests(), 2);
    EXPECT_EQ(NativeAds::state().refreshCounter, 4);
    advanceTo(189.02);
    EXPECT_EQ(adRequests(), 4);
    // The fourth icon removed icon 3 before it fetched icon 6.
    EXPECT_FALSE(fileExists("adicon3.png"));
    EXPECT_TRUE(fileExists("adicon6.png"));
    EXPECT_EQ(NativeAds::state().refreshCounter, 6);
}

TEST_F(NativeAdsFixture, DuringARenewalTheOfflineEntryIsServed) {
    server.serve(AD_PATH, record());
    start();
    advanceTo(6.02);
    // Only the icon hangs. The record still arrives, so the renewal stays in progress long enough
    // to be observed.
    server.fail("/icon.png", Fault::NeverAnswers);
    advanceTo(66.95);
    // advanceTo() would wait for the load to finish and miss the state under test, so frames are
    // run singly until the load begins. The limit of 67.1 ends the loop if no renewal starts.
    while (!NativeAds::state().onProgress && h.now() < 67.1)
        h.frames(1);
    // The first ad's icon request is already counted, so the renewal's makes two.
    ASSERT_TRUE(adstest::settle([&] { return server.countPrefix("/icon") == 2; }))
        << "the renewal's icon is asked for";
    EXPECT_TRUE(NativeAds::state().onProgress);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Pupi Quest");
    ASSERT_TRUE(adstest::settle([] { return !NativeAds::state().onProgress; }));
    EXPECT_TRUE(NativeAds::state().offlineMode);
    EXPECT_TRUE(NativeAds::state().adsReady);
}

// An icon that trickles in just above the low-speed limit ends at the longest limit: the offline entry
// shows and the renewal comes.
TEST_F(NativeAdsFixture, AnIconThatTricklesEndsInTheOfflineEntryAndTheRenewalFollows) {
    server.serve(AD_PATH, record());
    server.fail("/icon.png", Fault::TrickleBody);
    start();
    advanceTo(6.02);
    EXPECT_EQ(server.countPrefix("/icon"), 1);
    EXPECT_TRUE(NativeAds::state().offlineMode);
    EXPECT_TRUE(NativeAds::state().adsReady);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Pupi Quest");
    EXPECT_FALSE(fileExists("adicon3.png"));
    // The record itself had arrived at second 6, so the next request comes 61 ticks later even
    // though its icon failed.
    advanceTo(67.02);
    EXPECT_EQ(adRequests(), 2);
}

TEST_F(NativeAdsFixture, ABadAnswerAfterTheFirstFileWaitsForTheRenewalNotForSeven) {
    // The text is 27 characters long, so it is not turned down as too short; it fails because it
    // is not JSON.
    server.serve(AD_PATH, "this is not a record at all");
    start();
    advanceTo(6.02);
    EXPECT_TRUE(NativeAds::state().nativeLoaded);
    EXPECT_TRUE(NativeAds::state().offlineMode);
    advanceTo(66.95);
    EXPECT_EQ(adRequests(), 1);
    advanceTo(67.02);
    EXPECT_EQ(adRequests(), 2);
}

TEST_F(NativeAdsFixture, OneImpressionPerOnlineAdAndNoneWhileOffline) {
    server.serve(AD_PATH, record());
    start();
    // These reads come before the ad has arrived, so the total of one at the end also shows that
    // they sent no impression.
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Pupi Quest");
    NativeAds::getAdvertiserIcon();
    advanceTo(6.02);
    NativeAds::getAdvertiserName();
    NativeAds::getAdvertiserIcon();
    NativeAds::getTitle();
    NativeAds::getTitle();
    // Waiting for at least one impression and then for all transfers to end gives a surplus one
    // time to reach the server before the exact count is checked.
    ASSERT_TRUE(adstest::settle([&] { return server.count("/imp") >= 1; }));
    ASSERT_TRUE(adstest::settleTransfers());
    EXPECT_EQ(server.count("/imp"), 1);
    EXPECT_TRUE(NativeAds::state().hasRegistered);
}

TEST_F(NativeAdsFixture, AnIconThatHasGoneDropsBackToTheOfflineEntry) {
    server.serve(AD_PATH, record());
    start();
    advanceTo(6.02);
    // The ad is ready but its icon file is gone, which the client finds out only when the icon is
    // asked for. The getter must still return an icon and switch the state to offline.
    ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(h.writablePath() + "adicon3.png"));
    auto icon = NativeAds::getAdvertiserIcon();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(NativeAds::state().offlineMode);
    EXPECT_FALSE(NativeAds::state().isShowingOnlineAds);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Pupi Quest");
    EXPECT_EQ(server.count("/imp"), 0);
}

TEST_F(NativeAdsFixture, MissingKeysAreReportedAndStopTheLocationLookups) {
    // The record lacks imp_url and title, and the log names both in that order. The additional key
    // is not reported.
    server.serve(AD_PATH, R"({"items": [{"creative_url": "http://127.0.0.1:9/i.png", "click_url": "c",
                              "displayed_advertiser": "Kiko", "extra": 1}]})");
    start();
    advanceTo(6.02);
    EXPECT_TRUE(h.logged("action PERINGATAN / Native_Key invalid : imp_url. title. "));
    EXPECT_EQ(NativeAds::state().location, "IGNORE_LOCATION");
    EXPECT_TRUE(NativeAds::state().offlineMode);
    EXPECT_TRUE(NativeAds::state().adsReady);
    EXPECT_EQ(NativeAds::state().refreshCounter, 2) << "no icon for an incomplete record";
    // The record did have a creative_url, but nothing is taken from an incomplete record.
    EXPECT_TRUE(NativeAds::state().parsedIconUrl.empty());
}

// One answer of the ad server. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct AnswerCase {
    const char* name;
    Fault fault;
    const char* body; // served when fault is None
};

class NativeAdsAnswerTest : public NativeAdsFixture, public ::testing::WithParamInterface<AnswerCase> {};

// Whatever the network answers, the load ends with the offline entry ready and the counter restarted.
TEST_P(NativeAdsAnswerTest, FallsBackToTheOfflineEntry) {
    const AnswerCase& c = GetParam();
    if (c.fault == Fault::None)
        server.serve(AD_PATH, c.body);
    else
        server.fail(AD_PATH, c.fault);
    start();
    // A timer moved off zero makes the later check for 0 prove that the load restarted it.
    NativeAds::setTimer(3);
    NativeAds::downloadAds();
    ASSERT_TRUE(adstest::settle([] { return !NativeAds::state().onProgress; }, 5));
    EXPECT_TRUE(NativeAds::state().offlineMode);
    EXPECT_TRUE(NativeAds::state().adsReady);
    // The flag is also true after a failed load, the same value it has once an online ad's
    // impression has been sent.
    EXPECT_TRUE(NativeAds::state().hasRegistered);
    EXPECT_EQ(NativeAds::state().timer, 0);
    // The counter keeps its starting value of 2 because no icon was fetched.
    EXPECT_EQ(NativeAds::state().refreshCounter, 2);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Pupi Quest");
    EXPECT_EQ(server.countPrefix("/icon"), 0);
    EXPECT_TRUE(adstest::temporaries(h.writablePath()).empty());
}

// The first seven cases fail in the transfer or arrive without a usable body. The rest arrive
// whole and are refused at different depths: broken JSON, a missing or empty list, items that are
// not records, and fields of the wrong type.
INSTANTIATE_TEST_SUITE_P(
    Answers, NativeAdsAnswerTest,
    ::testing::Values(
        AnswerCase{"NotFound", Fault::NotFound, ""}, AnswerCase{"ServerError", Fault::ServerError, ""},
        AnswerCase{"EmptyBody", Fault::EmptyBody, ""}, AnswerCase{"TruncatedBody", Fault::TruncatedBody, ""},
        AnswerCase{"EndlessBody", Fault::EndlessBody, ""},
        AnswerCase{"NeverAnswers", Fault::NeverAnswers, ""}, AnswerCase{"HugeBody", Fault::HugeBody, ""},
        AnswerCase{"InvalidJson", Fault::None, "{\"items\": [{\"title\": "},
        AnswerCase{"DeepNesting", Fault::None, DEEP_RECORD.c_str()},
        AnswerCase{"NoItems", Fault::None, "{\"advert\": [1, 2, 3]}"},
        AnswerCase{"EmptyItems", Fault::None, "{\"items\": [  ]}"},
        AnswerCase{"ItemsNotAList", Fault::None, "{\"items\": \"none today\"}"},
        AnswerCase{"ItemNotARecord", Fault::None, "{\"items\": [42, 43]}"},
        AnswerCase{"RootNotARecord", Fault::None, "[\"items\", \"items\"]"},
        AnswerCase{"WrongTypes", Fault::None,
                   "{\"items\": [{\"creative_url\": 5, \"imp_url\": [], \"click_url\": {}, "
                   "\"title\": true, \"displayed_advertiser\": null}]}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NativeAdsFixture, TheJavaTextFetchRunsOffTheMainThreadBeforeTheFileTask) {
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::atomic<int> fetches{0};
    std::atomic<bool> onMainThread{false};
    auto mainThread = std::this_thread::get_id();
    NativeAds::setInternetCheck([] { return true; });
    NativeAds::setTextFetcher([&](const std::string& url) {
        // Once true it stays true, so a later fetch on a worker thread cannot hide an earlier one
        // on the main thread.
        onMainThread = onMainThread || std::this_thread::get_id() == mainThread;
        ++fetches;
        // Any other address gets an empty answer at once; only the ad's own fetch is held.
        if (url != NativeAds::state().nativeURL) return std::string();
        std::unique_lock lock(mutex);
        // The five-second limit lets the worker go on if the test fails before it sets release.
        // The predicate covers a release that comes before the wait and wake-ups without cause.
        released.wait_for(lock, std::chrono::seconds(5), [&] { return release; });
        return record("Teks dari Java");
    });
    // The file is 14 characters: too short, so the Java text is read instead.
    server.serve(AD_PATH, "{\"items\": [ ]}");
    start();
    NativeAds::downloadAds();
    // The fetch is held: whatever transfers the start made end, and none asks for the ad file.
    ASSERT_TRUE(adstest::settle([] { return engine::TransferThread::instance().pending() == 0; }));
    // These frames give the main thread the chance to start the file task too early, which would
    // show as a pending transfer or an ad request.
    h.frames(3);
    EXPECT_EQ(engine::TransferThread::instance().pending(), 0u);
    EXPECT_EQ(adRequests(), 0) << "the file task waits for the fetch";
    {
        // Setting the flag under the mutex keeps the change from falling between the worker's
        // check and its sleep, where the notification would be lost.
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    ASSERT_TRUE(adstest::settle([] { return !NativeAds::state().onProgress; }));
    // The file is requested even though the Java text is already there; that text is used only
    // because the file turns out too short.
    EXPECT_EQ(adRequests(), 1);
    EXPECT_FALSE(onMainThread);
    EXPECT_FALSE(NativeAds::state().offlineMode);
    EXPECT_EQ(NativeAds::getTitle(), "Teks dari Java");
    // The record is fetched once more after it parsed; that fetch ends before the locals it uses go.
    ASSERT_TRUE(adstest::settle([&] { return fetches == 2; }));
    // The count rises when a fetch begins, so reaching 2 does not mean the second has returned.
    // TearDown waits for jobs too, but by then this test's locals are gone.
    ASSERT_TRUE(adstest::settle([] { return engine::WorkerThreads::instance().runningJobs() == 0; }));
}

// The engine's end does not wait for a Java fetch that never returns: it lets the call go and drops its
// answer, so that the app can end.
TEST_F(NativeAdsFixture, TheEngineEndLetsGoOfAFetchThatDoesNotReturn) {
    // State shared by the test and the held call, guarded by the mutex. One condition variable
    // signals both entered and released.
    struct Held {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false, released = false, returned = false;
    };
    auto held = std::make_shared<Held>();
    NativeAds::setInternetCheck([] { return true; });
    // Owns what it touches: it runs on after the test's end has let it go. Waiting for ever is not an
    // option for a test, so a minute stands in for it.
    NativeAds::setTextFetcher([held](const std::string&) {
        std::unique_lock lock(held->mutex);
        held->entered = true;
        held->changed.notify_all();
        held->changed.wait_for(lock, std::chrono::minutes(1), [&] { return held->released; });
        held->returned = true;
        return std::string("{\"items\": [{\"title\": \"late\"}]}");
    });
    start();
    NativeAds::downloadAds();
    {
        std::unique_lock lock(held->mutex);
        // Shutdown must find the call already inside the fetcher; a job still waiting in the queue
        // would not show that a running call is let go.
        ASSERT_TRUE(held->changed.wait_for(lock, std::chrono::seconds(20), [&] { return held->entered; }));
    }
    auto& threads = engine::WorkerThreads::instance();
    threads.shutdown();
    {
        std::lock_guard lock(held->mutex);
        // Read before released is set: if shutdown had waited for the call, returned would be true
        // by now.
        EXPECT_FALSE(held->returned) << "the end waited for the fetch";
        held->released = true;
    }
    held->changed.notify_all();
    EXPECT_EQ(threads.runningJobs(), 0u);
    // The call let go no longer counts as a running job but as an abandoned one, until it returns
    // after the release.
    ASSERT_TRUE(adstest::settle([&] { return threads.abandonedCalls() == 0; }));
    EXPECT_TRUE(NativeAds::state().jsonData.empty()) << "the late answer was handed on";
}

TEST_F(NativeAdsFixture, AFileOfFifteenCharactersWinsOverTheJavaText) {
    NativeAds::setInternetCheck([] { return true; });
    NativeAds::setTextFetcher([this](const std::string&) { return record(); });
    // One more space than the 14-character file above brings this to 15, the shortest length the
    // tests show to be accepted. The file then wins although its list is empty and the Java text
    // holds a complete record, so the offline entry is served.
    server.serve(AD_PATH, "{\"items\":  [ ]}");
    start();
    NativeAds::downloadAds();
    ASSERT_TRUE(adstest::settle([] { return !NativeAds::state().onProgress; }));
    EXPECT_TRUE(NativeAds::state().offlineMode);
    EXPECT_EQ(NativeAds::state().jsonData, "{\"items\":  [ ]}");
}

TEST_F(NativeAdsFixture, ShortFileAndShortJavaTextFail) {
    NativeAds::setInternetCheck([] { return true; });
    // This text has 13 characters and the file is empty, so neither source is long enough to use.
    NativeAds::setTextFetcher([](const std::string&) { return std::string("{\"items\":[1]}"); });
    server.fail(AD_PATH, Fault::EmptyBody);
    start();
    NativeAds::downloadAds();
    ASSERT_TRUE(adstest::settle([] { return !NativeAds::state().onProgress; }));
    EXPECT_TRUE(NativeAds::state().nativeLoaded);
    EXPECT_TRUE(NativeAds::state().offlineMode);
    EXPECT_TRUE(NativeAds::state().adsReady);
}

// A country that is a string is kept alone, and valid JSON without a country is kept whole, even
// an array. Broken JSON, a country of another type, excessive nesting and empty text give an empty
// result.
TEST(NativeAdsReadLocation, KeepsTheCountryTheWholeTextOrNothing) {
    struct Case {
        std::string answer;
        const char* kept;
    } cases[] = {
        {R"({"country": "Indonesia", "city": "Bandung"})", "Indonesia"},
        {R"({"city": "Bandung"})", R"({"city": "Bandung"})"},
        {R"(["Indonesia"])", R"(["Indonesia"])"},
        {"<html>busy</html>", ""},
        {R"({"country": 62})", ""},
        {test::deeplyNested("country", 1000000), ""},
        {"", ""},
    };
    // The message is cut to 80 characters because one of the answers is a million levels deep.
    for (const Case& c : cases)
        EXPECT_EQ(NativeAds::readLocation(c.answer), c.kept) << c.answer.substr(0, 80);
}

// Start makes the first lookup, and the icons at seconds 6 and 67 each bring another while the
// location is still empty. The third answer is valid JSON without a country, so its whole text is
// kept and the icon at 128 causes no fourth lookup.
TEST_F(NativeAdsFixture, AnInvalidLocationIsAskedAgainAfterTheNextIconAWholeTextIsNot) {
    server.serve(AD_PATH, record());
    server.serve("/json/", "not json");
    start();
    ASSERT_TRUE(adstest::settle([&] { return server.count("/json/") == 1; }));
    // The first invalid answer has to be dealt with before the next icon arrives, or the second
    // lookup would not be a result of it.
    ASSERT_TRUE(adstest::settleTransfers());
    advanceTo(6.02);
    ASSERT_TRUE(adstest::settle([&] { return server.count("/json/") == 2; }));
    server.serve("/json/", R"({"ip": "127.0.0.1"})");
    advanceTo(67.02);
    ASSERT_TRUE(adstest::settle([&] { return server.count("/json/") == 3; }));
    ASSERT_TRUE(adstest::settle([] { return NativeAds::state().location == R"({"ip": "127.0.0.1"})"; }));
    advanceTo(128.02);
    ASSERT_TRUE(adstest::settleTransfers());
    EXPECT_EQ(server.count("/json/"), 3);
}

TEST_F(NativeAdsFixture, TheCountryDecidesIsIndonesia) {
    start();
    ASSERT_TRUE(adstest::settle([] { return NativeAds::state().location == "Indonesia"; }));
    EXPECT_TRUE(NativeAds::isIndonesia());
    NativeAds::setLocation("Malaysia");
    EXPECT_FALSE(NativeAds::isIndonesia());
}

} // namespace
