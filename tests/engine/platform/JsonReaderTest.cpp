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
    for (unsigned i = 0; i <= JSON_MAX_DEPTH; ++i)
        deepRecords += "{\"a\": ";
    deepRecords += "1" + std::string(JSON_MAX_DEPTH + 1, '}');
    const Case cases[] = {
        {"a record", R"({"ads": [{"id_unit": 7}], "n": 1.5})", ""},
        {"at the bound", deepest, ""},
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
        document.SetObject();
        std::string error = readJson(document, c.text);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        if (*c.error == '\0') {
            EXPECT_TRUE(document.IsObject());
        } else {
            EXPECT_NE(error.find(" at offset "), std::string::npos) << error;
            EXPECT_TRUE(document.IsNull());
        }
    }
}

} // namespace
