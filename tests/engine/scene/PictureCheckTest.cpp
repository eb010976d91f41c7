/*
 * Checks the gate that tells from a file's first bytes whether it is a PNG fit to show.
 * PictureCheck::problem answers with a reason, or with nothing when the file passes, while
 * keepIfPicture also deletes a failing file and logs a warning. The tests write bytes into a
 * temporary directory that the fixture makes and removes around each of them.
 */
#include "scene/PictureCheck.h"
#include "scene/PictureDecoder.h"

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
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer, and
        // dir can be set only after the call.
        std::string pattern = (fs::temp_directory_path() / "pupiland-picture-check-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        logs.clear();
    }
    void TearDown() override {
        std::error_code ignored;
        // With an error code, a failed cleanup does not throw.
        fs::remove_all(dir, ignored);
    }
    // Each call overwrites the same file, so check one picture before writing the next. The
    // temporary stream closes at the end of its statement, which puts the bytes on disk before the
    // path is returned.
    std::string write(const std::string& bytes) const {
        std::string path = (dir / "picture.png").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Counts lines under the tag that the tests hand to keepIfPicture.
    int warnings() const { return static_cast<int>(logs.count("test")); }

    fs::path dir;
    test::LogCapture logs;
};

TEST_F(PictureCheckTest, PngsUpToTheSideLimitPass) {
    for (const std::string& bytes : {test::tinyPng(), test::tinyPng() + "trailing bytes",
                                     test::pngOfSides(4096, 1), test::pngOfSides(1, 4096)})
        EXPECT_EQ(PictureCheck::problem(write(bytes)), "");
}

// Told from the header alone: nothing is decoded, however large a picture the file claims.
TEST_F(PictureCheckTest, WhatIsNoPngToShowIsRefusedWithAReasonAndWithoutADecode) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"TooWide", test::pngOfSides(4097, 2), "4097 x 2 pixels, more than 4096 a side"},
        {"GifOfAHugeSide", test::gifOfSides(16000, 16000), "a GIF, not a PNG"},
        {"Jpeg", test::jpegOfSides(16, 16), "a JPEG, not a PNG"},
        {"SvgOfTheSideLimit", test::svgOfSides(4096, 4096), "markup (a page or an SVG), not a PNG"},
        {"HtmlPage", "<html>busy</html>", "markup (a page or an SVG), not a PNG"},
        {"Bytes", "\x01\x02\x03 nothing known", "not a PNG"},
    };
    // Compared with a later reading, not with 0, as other tests in the process may have decoded
    // pictures.
    const size_t decodes = PictureDecoder::decodeCount();
    for (const Case& c : cases)
        EXPECT_EQ(PictureCheck::problem(write(c.bytes)), c.reason) << c.name;
    // Some broken pictures have a sound header and pass here; the flag in each entry says which.
    for (const test::BadPicture& bad : test::badPictures()) {
        std::string problem = PictureCheck::problem(write(bad.bytes));
        EXPECT_EQ(problem.empty(), bad.passesHeaderCheck) << bad.name << ": " << problem;
    }
    EXPECT_NE(PictureCheck::problem((dir / "nothing.png").string()), "");
    EXPECT_EQ(PictureDecoder::decodeCount(), decodes);
}

TEST_F(PictureCheckTest, AFileThatFailsIsRemovedAndReportedOnce) {
    std::string path = write("<html>busy</html>");
    EXPECT_FALSE(PictureCheck::keepIfPicture(path, "test"));
    EXPECT_FALSE(fs::exists(path));
    // The file is already gone: the answer is still false, but no second warning may follow.
    EXPECT_FALSE(PictureCheck::keepIfPicture(path, "test"));
    EXPECT_EQ(warnings(), 1);

    path = write(test::tinyPng());
    EXPECT_TRUE(PictureCheck::keepIfPicture(path, "test"));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(warnings(), 1);
}
} // namespace
