/*
 * Checks what three JSON readers return for damaged text by rules that hold for whatever comes
 * back, since a mutated answer has no single expected result. The tests hand mutateAndRead their
 * own seed answers, the shared snippets and a callback that reads the given text and tests the
 * outcome. In the two ad tests a refused text ends the callback early and counts as a pass.
 */
#include "ads/LumoCrossAds.h"
#include "ads/NativeAds.h"

#include "support/Mutation.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

// The three readers of outside JSON take thousands of mutated answers: none may crash, hang or give an
// answer that the clients could not use. The seed is fixed, so a failure repeats.
namespace {

// Besides JSON punctuation these hold keys from the seeds, 2147483648, one more than a signed
// 32-bit integer can hold, and bytes that are not UTF-8: \xff, and \xc3 without its continuation
// byte.
const std::vector<std::string> SNIPPETS = {
    "{",    "}",       "[",  "]",    ",",           ":",          "\"",          "\\",
    "null", "true",    "-1", "1e99", "\"ads\"",     "\"items\"",  "\"country\"", "{}",
    "[]",   "\\u0000", "..", "/",    "\"id_unit\"", "2147483648", "\xff",        "\xc3\x28"};

} // namespace

TEST(AdJsonMutationTest, AdListReaderKeepsEveryUnitUsable) {
    std::vector<std::string> seeds = {
        R"({"ads": [{"id_unit": 7, "name_unit": "icon_ads1", "url_image": "http://127.0.0.1:1/a.png"},
                    {"id_unit": 8, "name_unit": "exit_ads_id", "url_image": "http://127.0.0.1:1/b.png"}]})",
        R"({"ads": []})", R"({"ads": [{"name_unit": "icon_ads2"}]})"};
    // The undamaged seed must give both units, or a reader that refuses everything would pass the
    // loop below.
    ASSERT_EQ(LumoCrossAds::readAdList(seeds[0])->size(), 2u);
    test::mutateAndRead(
        seeds, SNIPPETS,
        [](const std::string& text) {
            auto units = LumoCrossAds::readAdList(text);
            if (!units) return;
            for (const auto& unit : *units) {
                // A name that could leave the cache folder must be caught before it names a file.
                bool escapes =
                    unit.name.find("..") != std::string::npos || unit.name.find('/') != std::string::npos;
                // The reader may hand such a name on, for example "../x"; what counts is that
                // isSafeUnitName refuses it.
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
    test::mutateAndRead(
        seeds, SNIPPETS,
        [&](const std::string& text) {
            auto record = NativeAds::readAdRecord(text);
            if (!record) return;
            // One copy of a known key is erased at a time, so "title. title. " leaves "title. "
            // and fails, as an unknown key would.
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
    test::mutateAndRead(
        seeds, SNIPPETS,
        [](const std::string& text) {
            std::string kept = NativeAds::readLocation(text);
            // This bites when the mutated text no longer contains "country": then only an empty
            // string or the text itself will do.
            EXPECT_TRUE(kept.empty() || kept == text || text.find("country") != std::string::npos);
        },
        20261228, 4000);
}
