/*
 * Checks that UserDefault keeps typed settings in UserDefault.json under the writable folder,
 * across restarts, damaged files and failed saves. Destroying the instance plays the part of an
 * app restart: the next getInstance starts again from the file. The fixture therefore redirects
 * the writable path and destroys the instance before each test. Warnings are counted from the
 * captured log, and some tests read the file directly to see what was really saved.
 */
#include "platform/UserDefault.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "support/DeepJson.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using engine::FileUtils;
using engine::UserDefault;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets its own writable folder and starts as a fresh app launch.
class UserDefaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedWritable = FileUtils::getInstance()->getWritablePath();
        std::string pattern = (fs::temp_directory_path() / "pupiland-settings-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        FileUtils::getInstance()->setWritablePath(dir.string());
        // Drops an instance left over from earlier code, which would still hold settings read from
        // another folder.
        UserDefault::destroyInstance();
        logs.clear();
    }
    void TearDown() override {
        // Comes before the path is restored, so no instance holding this test's values lives on
        // with the real writable folder.
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(savedWritable);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    static UserDefault* settings() { return UserDefault::getInstance(); }
    // Only drops the instance; the file is read again when settings() is next called.
    static void restart() { UserDefault::destroyInstance(); }
    fs::path file() const { return dir / "UserDefault.json"; }
    void writeSettingsFile(const std::string& content) const {
        std::ofstream(file(), std::ios::binary) << content;
    }

    fs::path dir;
    std::string savedWritable;
    size_t warnings() const { return logs.count(engine::LogPriority::Warn); }
    test::LogCapture logs;
};

TEST_F(UserDefaultTest, ValuesSurviveARestartWithTheirTypes) {
    const std::string text = "quote \" backslash \\ newline \n é";
    settings()->setBoolForKey("MUSIC", false);
    settings()->setIntegerForKey("level", -7);
    // The smallest int has no positive counterpart, so code that stored the sign and the magnitude
    // separately in an int would overflow.
    settings()->setIntegerForKey("lowest", INT_MIN);
    settings()->setStringForKey("name", text);
    settings()->setStringForKey("empty", "");

    restart();
    // The default is the opposite of the stored value, so a lost setting cannot pass unnoticed.
    EXPECT_EQ(settings()->getBoolForKey("MUSIC", true), false);
    EXPECT_EQ(settings()->getIntegerForKey("level", 0), -7);
    EXPECT_EQ(settings()->getIntegerForKey("lowest", 0), INT_MIN);
    EXPECT_EQ(settings()->getStringForKey("name", "none"), text);
    EXPECT_EQ(settings()->getStringForKey("empty", "none"), "");
    EXPECT_EQ(warnings(), 0u);

    rapidjson::Document json;
    std::string content = readFile(file());
    // Parsed without UserDefault, to show that values are stored as real JSON types and not all as
    // strings.
    json.Parse(content.c_str());
    ASSERT_TRUE(json.IsObject()) << content;
    for (const char* key : {"MUSIC", "level", "name"})
        ASSERT_TRUE(json.HasMember(key)) << content;
    EXPECT_TRUE(json["MUSIC"].IsFalse());
    EXPECT_TRUE(json["level"].IsInt());
    EXPECT_TRUE(json["name"].IsString());
}

TEST_F(UserDefaultTest, MissingFileGivesDefaultsSilentlyAndWritesNothing) {
    EXPECT_TRUE(settings()->getBoolForKey("MUSIC", true));
    EXPECT_EQ(settings()->getIntegerForKey("level", 3), 3);
    EXPECT_EQ(settings()->getStringForKey("name", "pupi"), "pupi");
    // Reading defaults must not create the file; only setters save.
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(warnings(), 0u);
}

TEST_F(UserDefaultTest, GetterOfAnotherTypeReturnsTheDefault) {
    settings()->setIntegerForKey("number", 1);
    settings()->setStringForKey("text", "1");
    settings()->setBoolForKey("flag", true);
    restart();
    EXPECT_EQ(settings()->getBoolForKey("number", false), false);
    EXPECT_EQ(settings()->getStringForKey("number", "d"), "d");
    // The text "1" is not converted to the number 1, so the default 9 comes back. The same holds
    // for "flag": true does not read as 1.
    EXPECT_EQ(settings()->getIntegerForKey("text", 9), 9);
    EXPECT_EQ(settings()->getBoolForKey("text", false), false);
    EXPECT_EQ(settings()->getIntegerForKey("flag", 9), 9);

    // A set of another type replaces the value, type and all.
    settings()->setStringForKey("number", "now text");
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("number", 9), 9);
    EXPECT_EQ(settings()->getStringForKey("number"), "now text");
}

TEST_F(UserDefaultTest, UnreadableFileIsKeptAsideAndSettingsStartFresh) {
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"garbage", "this is not json"},
        {"truncated", "{\n  \"MUSIC\": false,\n  \"level\": 4"},
        {"empty", ""},
        {"an array", "[1, 2, 3]"},
        {"a string", "\"MUSIC\""},
        {"trailing garbage", "{\"level\": 4} {"},
        {"nested a million deep", test::deeplyNested("level", 1000000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the instance from the previous case before the damaged file is written, so that
        // the getters below load the new content.
        restart();
        logs.clear();
        writeSettingsFile(c.content);

        // The truncated case contains level 4 and MUSIC false before it breaks off; getting 1 and
        // true shows that nothing is taken from a file that fails to parse.
        EXPECT_EQ(settings()->getIntegerForKey("level", 1), 1);
        EXPECT_EQ(settings()->getBoolForKey("MUSIC", true), true);
        // Two getters ran but there is one warning, because the file is loaded once per instance.
        EXPECT_EQ(warnings(), 1u);
        // The folder is shared by the cases, so each new damaged file must replace the copy kept
        // from the one before.
        EXPECT_EQ(readFile(dir / "UserDefault.json.corrupt"), c.content);

        settings()->setIntegerForKey("level", 2);
        restart();
        EXPECT_EQ(settings()->getIntegerForKey("level", 1), 2);
        EXPECT_EQ(settings()->getBoolForKey("MUSIC", true), true);
        // Still one: the save wrote a valid file, so the restart loads it without a further
        // warning.
        EXPECT_EQ(warnings(), 1u);
    }
}

// Values of types the app never writes (say, from a later version) must not vanish on the next save.
TEST_F(UserDefaultTest, ValuesOfOtherTypesAreKeptThroughASave) {
    writeSettingsFile(R"({"volume": 0.5, "big": 5000000000, "list": [1, {"a": null}], "level": 3})");
    EXPECT_EQ(settings()->getIntegerForKey("level", 0), 3);
    // 5000000000 is above the largest int, 2147483647, so the getter returns the default 7 instead
    // of a cut-off number. The fraction 0.5 gives the default as well, not 0.
    EXPECT_EQ(settings()->getIntegerForKey("big", 7), 7);
    EXPECT_EQ(settings()->getIntegerForKey("volume", 7), 7);
    // A single set saves the whole document, which is when values the getters cannot return might
    // get lost.
    settings()->setIntegerForKey("level", 4);

    rapidjson::Document json;
    std::string content = readFile(file());
    json.Parse(content.c_str());
    ASSERT_TRUE(json.IsObject()) << content;
    for (const char* key : {"volume", "big", "list", "level"})
        ASSERT_TRUE(json.HasMember(key)) << content;
    EXPECT_EQ(json["volume"].GetDouble(), 0.5);
    EXPECT_EQ(json["big"].GetInt64(), 5000000000);
    ASSERT_TRUE(json["list"].IsArray());
    EXPECT_TRUE(json["list"][1]["a"].IsNull());
    EXPECT_EQ(json["level"].GetInt(), 4);
    EXPECT_EQ(warnings(), 0u);
}

TEST_F(UserDefaultTest, FailedSaveKeepsTheValueInMemoryWithAWarning) {
    settings()->setIntegerForKey("level", 1);
    // Takes the folder away so that the next save has nowhere to write; the first value had been
    // saved normally.
    fs::remove_all(dir);
    settings()->setIntegerForKey("level", 2);
    EXPECT_EQ(settings()->getIntegerForKey("level", 0), 2);
    EXPECT_NE(warnings(), 0u);
}

} // namespace
