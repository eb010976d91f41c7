#include "ads/LumoCrossAds.h"
#include "ads/NativeAds.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

// The three readers of outside JSON take thousands of mutated answers: none may crash, hang or give an
// answer that the clients could not use. The seed is fixed, so a failure repeats.
namespace {

const char* const SNIPPETS[] = {"{",       "}",         "[",           "]",          ",",    ":",
                                "\"",      "\\",        "null",        "true",       "-1",   "1e99",
                                "\"ads\"", "\"items\"", "\"country\"", "{}",         "[]",   "\\u0000",
                                "..",      "/",         "\"id_unit\"", "2147483648", "\xff", "\xc3\x28"};

std::string mutate(std::string text, std::mt19937& random) {
    auto pick = [&](size_t n) {
        return n == 0 ? size_t(0) : std::uniform_int_distribution<size_t>(0, n - 1)(random);
    };
    int steps = 1 + int(pick(4));
    for (int i = 0; i < steps; ++i) {
        size_t at = pick(text.size() + 1);
        switch (pick(6)) {
        case 0: // flip a byte
            if (!text.empty()) text[pick(text.size())] ^= char(1 << pick(8));
            break;
        case 1: // insert a JSON token
            text.insert(at, SNIPPETS[pick(std::size(SNIPPETS))]);
            break;
        case 2: // delete a run
            text.erase(at, pick(8));
            break;
        case 3: // repeat a run, which nests and lengthens
            if (at < text.size()) text.insert(at, text.substr(at, pick(16)));
            break;
        case 4: // cut the tail
            text.resize(at);
            break;
        default: // a random byte
            text.insert(at, 1, char(pick(256)));
        }
    }
    return text;
}

void mutateAndRead(const std::vector<std::string>& seeds, const std::function<void(const std::string&)>& read,
                   unsigned seed, int rounds) {
    std::mt19937 random(seed);
    for (int i = 0; i < rounds; ++i) {
        std::string input = seeds[size_t(i) % seeds.size()];
        // Mutations build on each other now and then, to reach deeper damage.
        for (int depth = 0; depth <= int(random() % 3); ++depth)
            input = mutate(input, random);
        SCOPED_TRACE(input);
        read(input);
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(AdJsonMutationTest, AdListReaderKeepsEveryUnitUsable) {
    std::vector<std::string> seeds = {
        R"({"ads": [{"id_unit": 7, "name_unit": "icon_ads1", "url_image": "http://127.0.0.1:1/a.png"},
                    {"id_unit": 8, "name_unit": "exit_ads_id", "url_image": "http://127.0.0.1:1/b.png"}]})",
        R"({"ads": []})", R"({"ads": [{"name_unit": "icon_ads2"}]})"};
    ASSERT_EQ(LumoCrossAds::readAdList(seeds[0])->size(), 2u);
    mutateAndRead(
        seeds,
        [](const std::string& text) {
            auto units = LumoCrossAds::readAdList(text);
            if (!units) return;
            for (const auto& unit : *units) {
                // A name that could leave the cache folder must be caught before it names a file.
                bool escapes =
                    unit.name.find("..") != std::string::npos || unit.name.find('/') != std::string::npos;
                if (escapes) {
                    EXPECT_FALSE(LumoCrossAds::isSafeUnitName(unit.name));
                }
            }
        },
        20261226, 4000);
}

TEST(AdJsonMutationTest, AdRecordReaderReportsOnlyKnownKeys) {
    std::vector<std::string> seeds = {
        R"({"items": [{"creative_url": "http://127.0.0.1:1/i.png", "imp_url": "http://127.0.0.1:1/imp",
                       "click_url": "http://127.0.0.1:1/c", "title": "Belajar", "displayed_advertiser": "Kiko"}]})",
        R"({"items": [{"title": "x"}, 1]})", R"({"items": []})"};
    ASSERT_TRUE(NativeAds::readAdRecord(seeds[0])->missingKeys.empty());
    const std::string known[] = {"creative_url. ", "imp_url. ", "click_url. ", "title. ",
                                 "displayed_advertiser. "};
    mutateAndRead(
        seeds,
        [&](const std::string& text) {
            auto record = NativeAds::readAdRecord(text);
            if (!record) return;
            std::string rest = record->missingKeys;
            for (const std::string& key : known)
                if (auto at = rest.find(key); at != std::string::npos) rest.erase(at, key.size());
            EXPECT_TRUE(rest.empty()) << record->missingKeys;
        },
        20261227, 4000);
}

TEST(AdJsonMutationTest, LocationReaderGivesTheCountryTheTextOrNothing) {
    std::vector<std::string> seeds = {R"({"country": "Indonesia", "city": "Bandung", "lat": -6.9})",
                                      R"({"status": "fail"})"};
    mutateAndRead(
        seeds,
        [](const std::string& text) {
            std::string kept = NativeAds::readLocation(text);
            EXPECT_TRUE(kept.empty() || kept == text || text.find("country") != std::string::npos);
        },
        20261228, 4000);
}

} // namespace
