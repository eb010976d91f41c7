// The texture-atlas reader and the picture path take thousands of damaged files: none may crash, a pack
// loads whole or not at all with a line, and pixels that decode have the size the header gave.
#include "base/Log.h"
#include "engine/StartedEngine.h"
#include "scene/SpriteFrameCache.h"
#include "scene/Texture2D.h"
#include "scene/TextureCache.h"
#include "support/LogCapture.h"
#include "support/Mutation.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;

namespace {
// Pieces of plist markup and awkward numbers handed to mutateAndRead along with the seed.
// 2147483648 is one more than a 32-bit int holds, and the rectangle of 99999 by 99999 is a frame
// of extreme size.
const std::vector<std::string> PLIST_SNIPPETS = {"<",
                                                 ">",
                                                 "</",
                                                 "<dict>",
                                                 "</dict>",
                                                 "<key>frames</key>",
                                                 "<key>metadata</key>",
                                                 "<string>",
                                                 "{",
                                                 "}",
                                                 ",",
                                                 "-1",
                                                 "1e38",
                                                 "<integer>3</integer>",
                                                 "<true/>",
                                                 "&amp;",
                                                 "<![CDATA[",
                                                 "\xff",
                                                 "{{0,0},{99999,99999}}",
                                                 "<key>format</key>",
                                                 "<array/>",
                                                 "nan",
                                                 "2147483648"};
// The zero bytes need an explicit length, as a plain literal would end at the first one and give
// an empty string. The four-letter entries are PNG chunk types.
const std::vector<std::string> PNG_SNIPPETS = {
    std::string("\0\0\0\0", 4), "\xff\xff\xff\xff", "IHDR", "IDAT", "IEND", "PLTE", "tRNS",
    std::string(1, '\0')};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AtlasAndPictureMutationTest : public ::testing::Test {
  protected:
    void write(const std::string& path, const std::string& bytes) const {
        // The same path is written again in each round, so old bytes are cut off first; the stream
        // closes at the end of the statement, before the loader opens the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    // Must stay declared before "writable", which refers to a member of it; members are
    // initialised in the order of their declaration.
    test::StartedEngine started;
    const std::string& writable = started.writable;
    int lines() const { return static_cast<int>(logs.lines().size()); }
    // Declared last, so capturing begins after the engine has started and ends before it is torn
    // down.
    test::LogCapture logs;
};
} // namespace

TEST_F(AtlasAndPictureMutationTest, AtlasReaderLoadsAPackWholeOrNotAtAllWithALine) {
    const std::string seed = readFile(std::string(PUPILAND_TEST_ASSETS) + "/tpack/TestPack.plist");
    // readFile gives an empty string for a file it cannot open, so a missing asset stops the test
    // here instead of leaving nothing to mutate.
    ASSERT_FALSE(seed.empty());
    const std::string plist = writable + "mutated.plist";
    auto* frames = SpriteFrameCache::getInstance();
    // The cache is shared and may already hold frames, so later counts are compared with this
    // number and not with zero.
    const size_t before = frames->frameCount();
    test::mutateAndRead(
        {seed}, PLIST_SNIPPETS,
        [&](const std::string& text) {
            write(plist, text);
            const int linesBefore = lines();
            // The picture is the undamaged one in each round; only the plist changes.
            frames->addSpriteFramesWithFile(plist, "tpack/TestPack.png");
            const bool loaded = frames->isSpriteFramesWithFileLoaded(plist);
            if (!loaded) {
                EXPECT_GT(lines(), linesBefore) << "a refused pack says why";
            }
            // Runs for refused packs as well, where the count must also equal the starting one.
            // Each round uses the same path, so a pack left in the cache would blur the next
            // round's loaded check.
            frames->removeSpriteFramesFromFile(plist);
            EXPECT_EQ(frames->frameCount(), before) << "removing the pack takes every frame it gave";
        },
        20261230, 2000);
}

TEST_F(AtlasAndPictureMutationTest, PicturePathGivesPixelsOfTheHeadersSizeOrNoneWithALine) {
    const std::vector<std::string> seeds = {
        readFile(std::string(PUPILAND_TEST_ASSETS) + "/Test/Picture.png"),
        readFile(std::string(PUPILAND_TEST_ASSETS) + "/tpack/TestPack.png")};
    ASSERT_FALSE(seeds[0].empty());
    const std::string picture = writable + "mutated.png";
    auto* textures = TextureCache::getInstance();
    test::mutateAndRead(
        seeds, PNG_SNIPPETS,
        [&](const std::string& bytes) {
            write(picture, bytes);
            const int linesBefore = lines();
            // Damage can show at two points: addImage returns null when it cannot accept the file,
            // while damage further in may only show when getSurface decodes the pixels. Either way
            // at least one new log line is required.
            Texture2D* texture = textures->addImage(picture);
            if (!texture) {
                EXPECT_GT(lines(), linesBefore) << "a file that is no picture says so";
                return;
            }
            SDL_Surface* pixels = texture->getSurface();
            if (pixels) {
                // The texture's size is compared with the decoded surface, since code that trusts
                // the one while reading the other would run outside the pixels.
                EXPECT_EQ(pixels->w, texture->getPixelsWide());
                EXPECT_EQ(pixels->h, texture->getPixelsHigh());
            } else {
                EXPECT_GT(lines(), linesBefore) << "a picture that does not decode says so";
            }
            // The next round writes other bytes to the same path, so this texture must leave the
            // cache first.
            textures->removeTexture(texture);
        },
        20261230, 2000);
}

// Found by the mutation above: the decoder library never came back from this picture.
TEST_F(AtlasAndPictureMutationTest, APngWhoseChunkRunsPastTheEndIsRefusedInsteadOfDecodedForEver) {
    const std::string real = readFile(std::string(PUPILAND_TEST_ASSETS) + "/Test/Picture.png");
    // The IHDR chunk takes 4 bytes of length, 4 of type, 13 of data and 4 of checksum, 25 in all,
    // so the first 33 bytes of the real picture are kept.
    const size_t afterHeader = 8 + 25; // signature, IHDR chunk
    // The new chunk's length field is 0x3b3, which is 947, but only 40 bytes follow its type.
    std::string damaged =
        real.substr(0, afterHeader) + std::string("\0\0\x03\xb3tRNS", 8) + std::string(40, '\0');
    const std::string picture = writable + "damaged.png";
    write(picture, damaged);
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    ASSERT_NE(texture, nullptr) << "the header alone reads";
    // Counted after addImage, so the new line has to come from the decoding in getSurface.
    const int linesBefore = lines();
    EXPECT_EQ(texture->getSurface(), nullptr);
    EXPECT_GT(lines(), linesBefore);
}

// A header may claim any size; one of gigabytes is refused before anything is allocated for it.
TEST_F(AtlasAndPictureMutationTest, APictureClaimingAHugeSizeIsNotLoaded) {
    std::string huge = readFile(std::string(PUPILAND_TEST_ASSETS) + "/Test/Picture.png");
    // Width and height start at offset 16, after the 8-byte signature, the chunk length and its
    // type. Both are big-endian, so 00 00 80 00 is 32768; at 4 bytes a pixel the picture would
    // need 4 GiB.
    huge.replace(16, 8, std::string("\0\0\x80\0\0\0\x80\0", 8)); // 32768 x 32768
    const std::string picture = writable + "huge.png";
    write(picture, huge);
    const int linesBefore = lines();
    // Here addImage itself gives null, so no texture of that size ever reaches getSurface.
    EXPECT_EQ(TextureCache::getInstance()->addImage(picture), nullptr);
    EXPECT_GT(lines(), linesBefore);
}
