#include "scene/PictureCheck.h"

#include "base/Log.h"
#include "support/BadPictures.h"
#include "support/LogCapture.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {
class PictureCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pupiland-picture-check-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        logs.clear();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    std::string write(const std::string& bytes) const {
        std::string path = (dir / "picture.png").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    int warnings() const { return static_cast<int>(logs.count("test")); }

    fs::path dir;
    test::LogCapture logs;
};

TEST_F(PictureCheckTest, PicturesUpToTheSideLimitPassBothChecks) {
    for (const std::string& bytes : {test::tinyPng(), test::tinyPng() + "trailing bytes",
                                     test::pngOfSides(4096, 1), test::pngOfSides(1, 4096)}) {
        std::string path = write(bytes);
        EXPECT_EQ(PictureCheck::problem(path, PictureCheck::Depth::Header), "");
        EXPECT_EQ(PictureCheck::problem(path, PictureCheck::Depth::Decode), "");
    }
}

TEST_F(PictureCheckTest, WhatIsNoPictureIsRefusedWithAReason) {
    for (const test::BadPicture& bad : test::badPictures()) {
        SCOPED_TRACE(bad.name);
        std::string path = write(bad.bytes);
        std::string header = PictureCheck::problem(path, PictureCheck::Depth::Header);
        std::string decoded = PictureCheck::problem(path, PictureCheck::Depth::Decode);
        EXPECT_EQ(header.empty(), bad.passesHeaderCheck) << header;
        EXPECT_FALSE(decoded.empty());
    }
    EXPECT_EQ(PictureCheck::problem(write(test::pngOfSides(4097, 2)), PictureCheck::Depth::Header),
              "4097 x 2 pixels, more than 4096 a side");
    EXPECT_NE(PictureCheck::problem((dir / "nothing.png").string(), PictureCheck::Depth::Decode), "");
}

TEST_F(PictureCheckTest, AFileThatFailsIsRemovedAndReportedOnce) {
    std::string path = write("<html>busy</html>");
    EXPECT_FALSE(PictureCheck::keepIfPicture(path, PictureCheck::Depth::Header, "test"));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(PictureCheck::keepIfPicture(path, PictureCheck::Depth::Header, "test"));
    EXPECT_EQ(warnings(), 1);

    path = write(test::tinyPng());
    EXPECT_TRUE(PictureCheck::keepIfPicture(path, PictureCheck::Depth::Decode, "test"));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(warnings(), 1);
}
} // namespace
