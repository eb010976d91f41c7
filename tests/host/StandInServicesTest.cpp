#include "StandInServices.h"
#include "RawConnection.h"

#include "ads/LumoCrossAds.h"
#include "ads/NativeAds.h"
#include "common/BuildSettings.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <array>
#include <atomic>
#include <fstream>
#include <regex>
#include <thread>

using BuildSettings::Key;

namespace {
// The settings that SetUp saves and TearDown restores, matched by index with the saved array. A
// setting the services change but that is not listed here would keep its changed value after the
// test.
constexpr std::array SERVICE_KEYS = {Key::CrossPromotionUrl, Key::NativeAdUrl,   Key::GeolocationUrl,
                                     Key::MoreAppsUrl,       Key::WebStoreUrl,   Key::WebStoreDomain,
                                     Key::AppStoreUrl,       Key::SocialPageUrl, Key::StickerShopUrl};

// Status 0 stands for no answer at all: the address did not have the expected form, or the request
// failed.
struct Answer {
    int status = 0;
    std::string body;
};

// One GET of a whole address, redirects not followed.
Answer get(const std::string& address) {
    static const std::regex parts(R"((http://[^/]+)(/.*))");
    std::smatch m;
    if (!std::regex_match(address, m, parts)) return {};
    httplib::Client client(m[1].str());
    auto result = client.Get(m[2].str());
    if (!result) return {};
    return {result->status, result->body};
}

std::vector<std::string> linksOf(const std::string& page) {
    // The delimiter "re" is needed because the pattern itself holds a bracket followed by a quote,
    // which would end a plain raw string.
    static const std::regex href(R"re(href="([^"]+)")re");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), href); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

struct Sides {
    int width = 0, height = 0;
};

// Zero sides when it does not decode.
Sides sidesOf(const std::string& png) {
    // The last argument makes SDL_image close the stream, also when decoding fails. The stream
    // reads straight from the string's memory, so the string must outlive this call.
    SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!picture) return {};
    Sides sides{picture->w, picture->h};
    SDL_FreeSurface(picture);
    return sides;
}

// A file that cannot be opened reads as an empty string and so gives zero sides.
Sides sidesOfFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return sidesOf(std::string(std::istreambuf_iterator<char>(file), {}));
}

class StandInServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved before anything below changes a setting.
        for (size_t i = 0; i < SERVICE_KEYS.size(); ++i)
            saved[i] = BuildSettings::get(SERVICE_KEYS[i]);
        // Plays a setting given on the command line: start() is told its name and must leave the
        // value alone.
        BuildSettings::set(Key::StickerShopUrl, "http://127.0.0.1:1/mine");
        ASSERT_TRUE(services.start({"stickerShopUrl"}));
    }
    void TearDown() override {
        // This also runs after a test that has stopped the services itself, so stop() has to bear
        // a second call.
        services.stop();
        for (size_t i = 0; i < SERVICE_KEYS.size(); ++i)
            BuildSettings::set(SERVICE_KEYS[i], saved[i]);
    }
    static std::string at(Key key) { return BuildSettings::get(key); }

    std::array<std::string, SERVICE_KEYS.size()> saved;
    StandInServices services;
};
} // namespace

TEST_F(StandInServicesTest, PointsEveryServiceAtItselfButTheSettingsTheCommandLineGave) {
    for (Key key : SERVICE_KEYS) {
        if (key == Key::StickerShopUrl || key == Key::WebStoreDomain) continue;
        // rfind with position 0 looks at the start alone, so 0 means that the address begins with
        // this text.
        EXPECT_EQ(at(key).rfind("http://127.0.0.1:", 0), 0u) << BuildSettings::nameOf(key) << " " << at(key);
    }
    EXPECT_EQ(at(Key::StickerShopUrl), "http://127.0.0.1:1/mine");
    EXPECT_NE(at(Key::WebStoreUrl), at(Key::CrossPromotionUrl)) << "the store's site is a port of its own";
    // The app store's setting is a base that needs a path added, while the social page's is asked
    // for just as it stands.
    for (Key key : {Key::AppStoreUrl, Key::SocialPageUrl})
        EXPECT_EQ(
            get(at(key) + (key == Key::AppStoreUrl ? "/store/apps/details?id=com.lumostudio.kivoworld" : ""))
                .status,
            200)
            << BuildSettings::nameOf(key);
}

// The side panel shows each icon in a square button; the exit and full-screen cards fill the 4:3 screen.
TEST_F(StandInServicesTest, TheCrossPromotionListNamesTheDisplaysUnitsWithPicturesOfTheirShapes) {
    Answer list = get(at(Key::CrossPromotionUrl) + "/cross/v2/ads_request/com.lumostudio.pupiland/android");
    ASSERT_EQ(list.status, 200);
    auto units = LumoCrossAds::readAdList(list.body);
    ASSERT_TRUE(units);
    std::vector<std::string> names;
    for (const auto& unit : *units) {
        names.push_back(unit.name);
        EXPECT_NE(unit.id, 0) << unit.name;
        Answer picture = get(unit.imageUrl);
        EXPECT_EQ(picture.status, 200) << unit.imageUrl;
        const Sides sides = sidesOf(picture.body);
        // This has to end the test: zero sides would pass both shape checks below, as 0 equals 0.
        ASSERT_GT(sides.width, 0) << unit.imageUrl;
        if (unit.name.rfind("icon_ads", 0) == 0) {
            EXPECT_EQ(sides.width, sides.height) << unit.name;
        } else {
            // Multiplying crosswise stays in whole numbers: 1024 x 768 gives 3072 on both sides.
            EXPECT_EQ(sides.width * 3, sides.height * 4) << unit.name;
            EXPECT_GE(sides.width, 512) << unit.name << " stretched to the screen";
        }
        EXPECT_EQ(get(at(Key::CrossPromotionUrl) + "/cross/v2/ads_view/" + std::to_string(unit.id) +
                      "/com.lumostudio.pupiland/android")
                      .status,
                  200);
        EXPECT_EQ(get(at(Key::CrossPromotionUrl) + "/cross/v2/ads_click/" + std::to_string(unit.id) +
                      "/com.lumostudio.pupiland/android")
                      .status,
                  302)
            << "a click goes on to the store page";
    }
    // Compares the whole list, so a missing unit, an extra one or another order fails.
    EXPECT_EQ(names, (std::vector<std::string>{"icon_ads1", "icon_ads2", "icon_ads3", "icon_ads4",
                                               "exit_ads_id", "exit_ads_en"}));
    EXPECT_EQ(get(at(Key::CrossPromotionUrl) + "/cross/v2/ads_click/999/p/android").status, 404);
}

TEST_F(StandInServicesTest, TheNativeAdIsACompleteRecordForThePlacementAndTheLocationACountry) {
    const std::string request =
        at(Key::NativeAdUrl) + "/ad?adspot_id=PUPI0000001&ad_type=5&audience_id_type=3&os=android&number=1";
    Answer ad = get(request);
    ASSERT_EQ(ad.status, 200);
    auto record = NativeAds::readAdRecord(ad.body);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->missingKeys, "");
    EXPECT_FALSE(record->title.empty());
    EXPECT_FALSE(record->advertiserName.empty());
    // The ribbon shows an online icon at 0.275 of its sides, as large as the packaged offline one at 0.75,
    // whose size leaves the ad's texts clear.
    const Sides icon = sidesOf(get(record->iconUrl).body);
    const Sides offline = sidesOfFile(PUPILAND_TEST_ASSETS "/native_data/icon.png");
    // With both pictures unreadable the sizes would be 0 and agree, so the packaged one must
    // decode first.
    ASSERT_GT(offline.width, 0);
    EXPECT_EQ(icon.width, icon.height);
    // A packaged icon 110 wide is shown at 82.5, which asks for an online one of 300. The
    // tolerance leaves room for whole pixel sizes.
    EXPECT_NEAR(icon.width * 0.275, offline.width * 0.75, 2);
    EXPECT_EQ(get(record->impUrl).status, 200);
    EXPECT_EQ(get(record->clickUrl).status, 302);
    EXPECT_EQ(get(at(Key::NativeAdUrl) + "/ad?ad_type=5").status, 400) << "no placement, no ad";
    // Besides the empty one, these decode to names with a quote, angle brackets and a space.
    for (const char* placement : {"", "a%22b", "%3Cscript%3E", "PUPI%200001"})
        EXPECT_EQ(get(at(Key::NativeAdUrl) + "/ad?ad_type=5&adspot_id=" + placement).status, 400)
            << "no package name, no ad: \"" << placement << "\"";

    Answer location = get(at(Key::GeolocationUrl) + "/json/");
    ASSERT_EQ(location.status, 200);
    EXPECT_EQ(NativeAds::readLocation(location.body), "Indonesia");
}

TEST_F(StandInServicesTest, TheMoreAppsPageLinksTheSiblingsStorePagesAndTheWayOut) {
    for (const char* lang : {"id", "en"}) {
        Answer page = get(at(Key::MoreAppsUrl) + "/brand/pupi?lang=" + lang);
        ASSERT_EQ(page.status, 200) << lang;
        auto links = linksOf(page.body);
        EXPECT_NE(std::find(links.begin(), links.end(), "hostapp:exit"), links.end()) << lang;
        int stores = 0;
        for (const auto& link : links)
            if (link.rfind(at(Key::AppStoreUrl) + "/store/apps/details?id=", 0) == 0) {
                // A link in the right form is not enough: the page it leads to must answer as
                // well.
                EXPECT_EQ(get(link).status, 200) << link;
                ++stores;
            }
        EXPECT_GE(stores, 2) << lang;
    }
}

TEST_F(StandInServicesTest, TheWebStoresPagesLinkEachOtherInsideItsSiteAndOnceOutside) {
    const std::string home = at(Key::WebStoreUrl) + "/com.lumostudio.pupiland/android";
    Answer page = get(home);
    ASSERT_EQ(page.status, 200);
    std::vector<std::string> inside, outside;
    // The conditional picks the list to add to; a link is inside when the store's domain occurs
    // anywhere in it.
    for (const auto& link : linksOf(page.body))
        (link.find(at(Key::WebStoreDomain)) != std::string::npos ? inside : outside).push_back(link);
    EXPECT_EQ(outside.size(), 1u);
    ASSERT_GE(inside.size(), 3u);
    for (const auto& link : inside) {
        Answer other = get(link);
        EXPECT_EQ(other.status, 200) << link;
        EXPECT_NE(other.body.find(home), std::string::npos) << link << " leads back home";
    }
    EXPECT_EQ(get(at(Key::WebStoreUrl) + "/a%22b/android").status, 404) << "only package names";
    // Another port whose number begins with the store's is another site.
    const std::string port = at(Key::WebStoreUrl).substr(at(Key::WebStoreUrl).rfind(':') + 1);
    // For port 5000 these are 50000 and 50009. The domain is searched for as plain text, so it
    // must hold something that ends the number. Nothing connects to these addresses.
    for (const char* digit : {"0", "9"})
        EXPECT_EQ(("http://127.0.0.1:" + port + digit + "/com.lumostudio.pupiland/android")
                      .find(at(Key::WebStoreDomain)),
                  std::string::npos);
}

TEST_F(StandInServicesTest, StoppedItAnswersNoMore) {
    // Kept from before the stop, so both requests go to the same address whatever becomes of the
    // setting.
    const std::string address = at(Key::GeolocationUrl) + "/json/";
    // Shows that the address did answer, so the 0 below comes from the stop.
    ASSERT_EQ(get(address).status, 200);
    services.stop();
    EXPECT_EQ(get(address).status, 0);
}

namespace {
// The last colon is the one before the port, and stoi stops at the first character that is no
// digit, so a path may follow.
int portOf(const std::string& address) {
    return std::stoi(address.substr(address.rfind(':') + 1));
}

struct AbuseCase {
    const char* name;
    const char* request; // sent at once
    bool trickles;       // then a byte every 50 ms while the connection lasts
    const char* answer;  // how the server's answer begins; empty for none
};

// GoogleTest finds this by the type's namespace and prints the name in its messages instead of the
// struct's raw bytes.
void PrintTo(const AbuseCase& c, std::ostream* out) {
    *out << c.name;
}

class StandInAbuseTest : public StandInServicesTest, public ::testing::WithParamInterface<AbuseCase> {};

// A client on the loopback that sends a body the stand-ins have no use for, or takes its time over a request,
// is let go: it holds neither memory nor a worker for long.
TEST_P(StandInAbuseTest, TheConnectionEnds) {
    const AbuseCase& c = GetParam();
    RawConnection connection(portOf(at(Key::GeolocationUrl)));
    ASSERT_TRUE(connection.connected());
    ASSERT_TRUE(connection.send(c.request));
    std::string answer;
    bool open = true;
    // A minute, far past the server's own limits, so that a connection kept for ever fails the test.
    for (int i = 0; i < 1200 && open; ++i) {
        if (c.trickles) connection.send("a");
        // Waiting up to 50 ms for an answer also sets the pace of the trickled bytes: 1200 rounds
        // make the minute.
        open = connection.receive(answer, 50);
    }
    EXPECT_FALSE(open) << "the server still holds the connection";
    EXPECT_EQ(answer.rfind(c.answer, 0), 0u) << answer;
}

// The names become part of the test names, so they hold letters only. The chunk size is
// hexadecimal, 1 MiB, and the last request lacks the blank line that would end its headers.
INSTANTIATE_TEST_SUITE_P(
    Clients, StandInAbuseTest,
    ::testing::Values(
        // Refused before a byte of it is read: it is never sent.
        AbuseCase{"GigabyteBody", "POST /ad HTTP/1.1\r\nHost: s\r\nContent-Length: 1073741824\r\n\r\n", false,
                  "HTTP/1.1 413"},
        AbuseCase{"ChunkedBody",
                  "POST /ad HTTP/1.1\r\nHost: s\r\nTransfer-Encoding: chunked\r\n\r\n100000\r\n", false,
                  "HTTP/1.1 413"},
        AbuseCase{"TrickledHeaders", "GET /json/ HTTP/1.1\r\nHost: s\r\nX-Slow: ", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The four workers, each held by a client trickling its request, are free again in time for a GET that
// came after them.
TEST_F(StandInServicesTest, AGetIsAnsweredWhileSixClientsTrickleTheirRequests) {
    const int port = portOf(at(Key::GeolocationUrl));
    std::atomic<bool> done{false};
    std::atomic<int> connected{0};
    std::vector<std::thread> tricklers;
    for (int i = 0; i < 6; ++i)
        tricklers.emplace_back([&] {
            RawConnection connection(port);
            connection.send("GET /json/ HTTP/1.1\r\nHost: s\r\nX-Slow: ");
            // Counted once the opening lines are sent, so that the GET below starts behind six
            // requests already under way.
            ++connected;
            std::string ignored;
            // Ends when the test is done or when the server drops the connection, whichever comes
            // first.
            while (!done && connection.send("a") && connection.receive(ignored, 50)) {
            }
        });
    while (connected < 6)
        std::this_thread::yield();
    httplib::Client client(at(Key::GeolocationUrl));
    // The GET may have to wait until the server lets a trickling client go, so it gets a minute.
    client.set_read_timeout(std::chrono::seconds(60));
    auto answer = client.Get("/json/");
    // Set, and the threads joined, before the ASSERT below: a failed ASSERT leaves the test at
    // once, and destroying a thread that is not joined ends the whole program.
    done = true;
    for (auto& trickler : tricklers)
        trickler.join();
    ASSERT_TRUE(answer) << "no answer";
    EXPECT_EQ(answer->status, 200);
}
} // namespace
