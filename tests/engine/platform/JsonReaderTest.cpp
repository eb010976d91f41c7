/*
 * Feeds readJson with JSON texts and checks both of its results: the returned reason, empty on
 * success, and the document it fills. A refused text must give a reason with an offset and leave
 * the document null. Numbers around the limits of the integer types must keep their exact value.
 */
#include "platform/JsonReader.h"
#include "support/DeepJson.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

TEST(JsonReaderTest, ReadsUpToTheDepthBoundAndRefusesDeeperAsABadDocument) {
    struct Case {
        const char* name;
        std::string text;
        const char* error; // the start of the reason, empty when it reads
    };
    const std::string deepest = test::deeplyNested("ads", JSON_MAX_DEPTH - 1);
    std::string deepRecords;
    // The loop includes the bound itself, so with a bound of 64 it opens 65 records, one too many;
    // the same number of braces closes them.
    for (unsigned i = 0; i <= JSON_MAX_DEPTH; ++i)
        deepRecords += "{\"a\": ";
    deepRecords += "1" + std::string(JSON_MAX_DEPTH + 1, '}');
    // The bound counts nesting: records side by side, each a few levels deep, are many more in all.
    std::string manyRecords = R"({"ads": [)";
    for (unsigned i = 0; i < 100; ++i)
        manyRecords += std::string(i ? "," : "") + R"({"id_unit": 7, "images": [{"w": 1}, {"w": 2}]})";
    manyRecords += "]}";
    const Case cases[] = {
        {"a record", R"({"ads": [{"id_unit": 7}], "n": 1.5})", ""},
        {"at the bound", deepest, ""},
        {"a hundred records in a list", manyRecords, ""},
        {"one level more", test::deeplyNested("ads", JSON_MAX_DEPTH), "nested deeper than 64 levels"},
        {"records one level more", deepRecords, "nested deeper than 64 levels"},
        {"a million levels", test::deeplyNested("ads", 1000000), "nested deeper than 64 levels"},
        {"a million levels, unclosed", std::string(1000000, '['), "nested deeper than 64 levels"},
        {"truncated", R"({"ads": [)", "Invalid value."},
        {"trailing text", R"({} {})", "The document root must not be followed by other values."},
        {"empty", "", "The document is empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rapidjson::Document document;
        // A new rapidjson document is already null, so it is made an object first; the null check
        // after a refusal then proves that readJson reset it.
        document.SetObject();
        std::string error = readJson(document, c.text);
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for a prefix.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        if (*c.error == '\0') {
            EXPECT_TRUE(document.IsObject());
        } else {
            EXPECT_NE(error.find(" at offset "), std::string::npos) << error;
            EXPECT_TRUE(document.IsNull());
        }
    }
}

// Ids of the services' records run past 2^31: each number reads as the whole number written.
TEST(JsonReaderTest, ReadsEachNumberAsTheNumberItIs) {
    rapidjson::Document document;
    ASSERT_EQ(readJson(document, R"([7, -7, 2147483648, 4294967295, 4294967296, 9007199254740993,
                                      18446744073709551615, -2147483649, 1.5])"),
              "");
    const rapidjson::Value& n = document;
    ASSERT_EQ(n.Size(), 9u);
    EXPECT_EQ(n[0].GetInt(), 7);
    EXPECT_EQ(n[1].GetInt(), -7);
    // 2147483648 is 2^31, one more than an int holds, but it still fits an unsigned int.
    EXPECT_TRUE(n[2].IsUint());
    EXPECT_EQ(n[2].GetInt64(), 2147483648);
    EXPECT_EQ(n[3].GetUint(), 4294967295u);
    EXPECT_EQ(n[4].GetInt64(), 4294967296);
    // This is 2^53 + 1: a double cannot hold it and would round it to 9007199254740992.
    EXPECT_EQ(n[5].GetUint64(), 9007199254740993u);
    EXPECT_EQ(n[6].GetUint64(), 18446744073709551615u);
    // One below the smallest 32-bit int, so it needs the 64-bit getter.
    EXPECT_EQ(n[7].GetInt64(), -2147483649);
    EXPECT_EQ(n[8].GetDouble(), 1.5);
}

} // namespace
