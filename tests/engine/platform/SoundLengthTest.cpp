/*
 * Checks that soundLength gives exact seconds for real Ogg files and no value for a folder, a
 * missing file or other content.
 */
#include "platform/SoundLength.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(SoundLengthTest, ReadsTheExactLengthOfOggFiles) {
    const fs::path assets = PUPILAND_TEST_ASSETS;
    EXPECT_EQ(engine::soundLength((assets / "sfx/Test/OneSecond.ogg").string()), 1.0);
    EXPECT_EQ(engine::soundLength((assets / "sfx/Test/Short.ogg").string()), 0.1);
}

TEST(SoundLengthTest, NoLengthForWhatIsNotOggVorbis) {
    std::string pattern = (fs::temp_directory_path() / "pupiland-length-XXXXXX").string();
    fs::path dir = mkdtemp(pattern.data());
    // Starts with the four-byte mark of an Ogg page, so looking at those bytes alone would not be
    // enough to refuse it.
    std::ofstream(dir / "text.ogg") << "OggS but not really";
    std::ofstream(dir / "empty.ogg");
    for (const fs::path& path : {dir / "text.ogg", dir / "empty.ogg", dir / "missing.ogg", dir})
        EXPECT_FALSE(engine::soundLength(path.string())) << path;
    fs::remove_all(dir);
}

} // namespace
