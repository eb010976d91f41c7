#include "SceneDump.h"

#include "BadUtf8.h"

#include "platform/FileUtils.h"
#include "scene/FontCache.h"
#include "scene/Label.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace {
class SceneDumpTextTest : public ::testing::TestWithParam<BadUtf8Case> {
  protected:
    void SetUp() override {
        searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({PUPILAND_TEST_ASSETS});
    }
    void TearDown() override {
        engine::FontCache::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
    }
    std::vector<std::string> searchPaths;
};

// A label's text and a node's name may come from a service; the dump is valid UTF-8 all the same.
TEST_P(SceneDumpTextTest, NamesAndTextsAreValidUtf8) {
    const BadUtf8Case& c = GetParam();
    auto label = engine::Label::createWithTTF(c.received, "fonts/Arial.ttf", 20);
    label->setName(c.received);
    std::string dump = dumpNodeTree(label.get());
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseValidateEncodingFlag>(dump.c_str());
    ASSERT_TRUE(doc.IsObject()) << dump;
    EXPECT_EQ(std::string(doc["text"].GetString()), c.valid);
    EXPECT_EQ(std::string(doc["name"].GetString()), c.valid);
}

INSTANTIATE_TEST_SUITE_P(Texts, SceneDumpTextTest, ::testing::ValuesIn(badUtf8Cases()),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
