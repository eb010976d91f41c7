/*
 * Checks how the cache reads sprite frames from plist packs, replaces and removes them, and what
 * it keeps when a load fails. The fixture points the file search at the test assets and at a
 * temporary directory, where tests write their own plists beside a copy of the test texture. The
 * frame and texture caches are shared instances, so they are destroyed after every test; otherwise
 * frames and counts would carry over. Captured log lines tell failures apart: the tag "asset"
 * marks a missing file, "engine" a plist with bad content.
 */
#include "scene/SpriteFrameCache.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "scene/TextureCache.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Both names are relative and resolved through the search paths. The same strings serve as keys
// when the tests ask the caches about them.
const char* const TEST_PACK = "tpack/TestPack.plist";
const char* const TEST_TEXTURE = "tpack/TestPack.png";

// Wraps frame entries in a whole plist. The format number decides how the cache reads the entries,
// so it has to match their layout. The texture name in the metadata counts when a pack is loaded
// without naming a texture. Text is inserted as it is, so names must not contain XML special
// characters.
std::string plistDocument(const std::string& frames, int format, const std::string& texture = "Atlas.png") {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>)" +
           frames + R"(</dict>
  <key>metadata</key><dict>
    <key>format</key><integer>)" +
           std::to_string(format) + R"(</integer>
    <key>textureFileName</key><string>)" +
           texture + R"(</string>
  </dict>
</dict></plist>)";
}

// A format-2 frame entry.
std::string frameEntry(const std::string& name, const std::string& rect, bool rotated = false,
                       const std::string& offset = "{0,0}", const std::string& sourceSize = "{0,0}") {
    // The default source size of {0,0} means untrimmed: the cache then takes the size of the frame
    // itself as the original size.
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") + "<key>sourceColorRect</key><string>{{0,0},{1,1}}</string>" +
           "<key>sourceSize</key><string>" + sourceSize + "</string></dict>";
}

class SpriteFrameCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved before anything here can fail, because TearDown also runs after a failed assertion
        // and puts these paths back into the shared FileUtils.
        _oldSearchPaths = FileUtils::getInstance()->getSearchPaths();
        std::string pattern = (fs::temp_directory_path() / "pupiland-frames-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Must come before the copy below, which finds the texture through these paths.
        FileUtils::getInstance()->setSearchPaths({PUPILAND_TEST_ASSETS, dir.string()});
        fs::copy_file(FileUtils::getInstance()->fullPathForFilename(TEST_TEXTURE), dir / "Atlas.png");
        // Drops lines logged during the setup, so that the tests count only their own.
        logs.clear();
    }
    void TearDown() override {
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        FileUtils::getInstance()->setSearchPaths(_oldSearchPaths);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // Tests load the file by its bare name through the search paths. Writing a name again replaces
    // the file, and the stream closes with the statement, so the text is complete before a load.
    void write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
    int linesTagged(const std::string& tag) const { return static_cast<int>(logs.count(tag)); }
    // Fetched anew on each call, as a pointer kept across tests would dangle once TearDown has
    // destroyed the instance.
    static SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }

    fs::path dir;
    test::LogCapture logs;

  private:
    std::vector<std::string> _oldSearchPaths;
};

TEST_F(SpriteFrameCacheTest, GeneratedPackGivesItsFramesOnItsTexture) {
    cache()->addSpriteFramesWithFile(TEST_PACK, TEST_TEXTURE);
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded(TEST_PACK));
    EXPECT_EQ(cache()->frameCount(), 3u);
    // Looked up under the name passed to the load, not under a full path.
    Texture2D* texture = TextureCache::getInstance()->getTextureForKey(TEST_TEXTURE);
    ASSERT_NE(texture, nullptr);

    struct Expected {
        const char* name;
        Rect rect;
    };
    for (Expected e :
         {Expected{"Test/Red.png", {2, 104, 100, 50}}, Expected{"Test/Blue.png", {2, 156, 40, 40}},
          Expected{"Test/Button.png", {2, 2, 100, 100}}}) {
        SCOPED_TRACE(e.name);
        SpriteFrame* frame = cache()->getSpriteFrameByName(e.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), e.rect);
        // These frames are untrimmed, so the original size equals the size of the rectangle.
        EXPECT_EQ(frame->getOriginalSize(), e.rect.size);
        EXPECT_FALSE(frame->isRotated());
        EXPECT_EQ(frame->getName(), e.name);
        EXPECT_EQ(frame->getTexture(), texture);
    }
    EXPECT_EQ(cache()->getSpriteFrameByName("Test/Green.png"), nullptr);
    EXPECT_EQ(linesTagged("asset"), 0) << "an unknown name is for the caller to report";
}

TEST_F(SpriteFrameCacheTest, TextureNamedByTheMetadataIsFoundBesideThePlist) {
    // No texture is given, so its name comes from the metadata and is taken relative to the
    // plist's folder. The result must be the same cached texture that the full name TEST_TEXTURE
    // finds.
    cache()->addSpriteFramesWithFile(TEST_PACK);
    SpriteFrame* frame = cache()->getSpriteFrameByName("Test/Blue.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), TextureCache::getInstance()->getTextureForKey(TEST_TEXTURE));
}

// One frame entry and the values it must give. The layouts differ in keys and notation, but all
// end up in the same SpriteFrame properties.
struct FormatCase {
    const char* what;
    std::string frameXml;
    int format;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size originalSize;
};

TEST_F(SpriteFrameCacheTest, EveryPlistLayoutGivesRectRotationOffsetAndOriginalSize) {
    // Format 0 gives separate numbers, formats 1 and 2 use strings in braces, and format 3 has key
    // names of its own. The first row has a space inside its rectangle, which must not disturb the
    // parsing, and a rotated frame keeps width and height as written. The format 1 row asks for
    // rotation and must still come out unrotated.
    const FormatCase cases[] = {
        {"format 2, rotated and trimmed",
         frameEntry("F.png", "{{4, 8},{30,20}}", true, "{-1.5,2}", "{34,26}"),
         2,
         {4, 8, 30, 20},
         true,
         {-1.5f, 2},
         {34, 26}},
        {"format 2, untrimmed with zero source size",
         frameEntry("F.png", "{{0,0},{16,12}}"),
         2,
         {0, 0, 16, 12},
         false,
         {0, 0},
         {16, 12}},
        {"format 1 ignores rotation",
         frameEntry("F.png", "{{1,2},{3,4}}", true, "{0,0}", "{5,6}"),
         1,
         {1, 2, 3, 4},
         false,
         {0, 0},
         {5, 6}},
        {"format 3",
         "<key>F.png</key><dict><key>aliases</key><array/><key>spriteOffset</key><string>{1,-1}</string>"
         "<key>spriteSize</key><string>{20,10}</string><key>spriteSourceSize</key><string>{24,12}</string>"
         "<key>textureRect</key><string>{{50,60},{20,10}}</string><key>textureRotated</key><true/></dict>",
         3,
         {50, 60, 20, 10},
         true,
         {1, -1},
         {24, 12}},
        {"format 0",
         "<key>F.png</key><dict><key>x</key><integer>3</integer><key>y</key><integer>5</integer>"
         "<key>width</key><integer>7</integer><key>height</key><integer>9</integer>"
         "<key>offsetX</key><real>0.5</real><key>offsetY</key><real>0</real>"
         "<key>originalWidth</key><integer>8</integer><key>originalHeight</key><integer>10</integer></dict>",
         0,
         {3, 5, 7, 9},
         false,
         {0.5f, 0},
         {8, 10}},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.what);
        write("Pack.plist", plistDocument(c.frameXml, c.format));
        cache()->addSpriteFramesWithFile("Pack.plist", "Atlas.png");
        SpriteFrame* frame = cache()->getSpriteFrameByName("F.png");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffset(), c.offset);
        EXPECT_EQ(frame->getOriginalSize(), c.originalSize);
        // Each round reuses the same file and frame names. Without unloading, the next lookup
        // could find the frame left by this round.
        cache()->removeSpriteFramesFromFile("Pack.plist");
    }
    // None of the valid layouts may cause a warning on the way.
    EXPECT_EQ(linesTagged("engine"), 0);
}

TEST_F(SpriteFrameCacheTest, AliasesOfAFormat3FrameShareIt) {
    // The entry has no spriteSize; the rectangle can take its size from textureRect.
    write("Pack.plist",
          plistDocument("<key>F.png</key><dict><key>aliases</key><array><string>G.png</string></array>"
                        "<key>spriteOffset</key><string>{0,0}</string><key>spriteSourceSize</key>"
                        "<string>{2,2}</string><key>textureRect</key><string>{{0,0},{2,2}}</string>"
                        "<key>textureRotated</key><false/></dict>",
                        3));
    cache()->addSpriteFramesWithFile("Pack.plist", "Atlas.png");
    // Compares pointers: both names must lead to one object, not to equal copies.
    EXPECT_EQ(cache()->getSpriteFrameByName("G.png"), cache()->getSpriteFrameByName("F.png"));
    cache()->removeSpriteFramesFromFile("Pack.plist");
    // The alias has to go together with the frame, or the count would stay at 1.
    EXPECT_EQ(cache()->frameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, RemovingAPlistTakesOnlyTheFramesItStillGives) {
    cache()->addSpriteFramesWithFile(TEST_PACK, TEST_TEXTURE);
    // The second pack also gives Test/Blue.png, which from now on is its frame.
    write("Other.plist",
          plistDocument(
              frameEntry("Other/A.png", "{{0,0},{8,8}}") + frameEntry("Test/Blue.png", "{{10,0},{8,8}}"), 2));
    cache()->addSpriteFramesWithFile("Other.plist", "Atlas.png");
    // Stored under a name the first pack also uses, this frame replaces the pack's and belongs to
    // no plist.
    auto byHand =
        SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage("Atlas.png"), {0, 0, 5, 5});
    cache()->addSpriteFrame(byHand, "Test/Button.png");
    // A strong reference, so the frame outlives its removal from the cache and can be examined
    // afterwards.
    RefPtr<SpriteFrame> heldRed = cache()->getSpriteFrameByName("Test/Red.png");

    // Of the pack's three names only Test/Red.png is still its own: Test/Blue.png now belongs to
    // the second pack and Test/Button.png to the frame added by hand. Removing by name alone would
    // take those two as well.
    cache()->removeSpriteFramesFromFile(TEST_PACK);
    EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(TEST_PACK));
    EXPECT_EQ(cache()->getSpriteFrameByName("Test/Red.png"), nullptr);
    ASSERT_NE(cache()->getSpriteFrameByName("Test/Blue.png"), nullptr);
    // The rectangle shows whose frame it is: the first pack's was {2, 156, 40, 40}.
    EXPECT_EQ(cache()->getSpriteFrameByName("Test/Blue.png")->getRect(), Rect(10, 0, 8, 8));
    EXPECT_EQ(cache()->getSpriteFrameByName("Test/Button.png"), byHand.get());
    EXPECT_NE(cache()->getSpriteFrameByName("Other/A.png"), nullptr);
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded("Other.plist"));

    // The texture stays cached, and a frame someone still holds keeps its picture.
    Texture2D* texture = TextureCache::getInstance()->getTextureForKey(TEST_TEXTURE);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(heldRed->getTexture(), texture);

    // This takes Other/A.png and Test/Blue.png. The first pack's blue frame does not come back.
    cache()->removeSpriteFramesFromFile("Other.plist");
    EXPECT_EQ(cache()->frameCount(), 1u) << "only the frame added by hand is left";
}

TEST_F(SpriteFrameCacheTest, MissingPlistOrTextureLeavesTheCacheAsItWasWithOneAssetLine) {
    // The plist itself is well formed, so the missing texture is the one reason for its load to
    // fail.
    write("NoTexture.plist", plistDocument(frameEntry("N.png", "{{0,0},{1,1}}"), 2, "Absent.png"));
    struct Case {
        const char* what;
        std::string plist, texture, expectedLine;
    };
    // The expected line names the file that is missing, be it the plist or the texture. In the
    // second row the plist exists and has three frames, yet none may enter the cache without their
    // texture.
    const Case cases[] = {
        {"missing plist", "tpack/Nothing.plist", TEST_TEXTURE, "missing pack: tpack/Nothing.plist"},
        {"missing texture", TEST_PACK, "tpack/Nothing.png", "missing pack: tpack/Nothing.png"},
        {"metadata names a missing texture", "NoTexture.plist", "", "missing pack: Absent.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        if (c.texture.empty())
            cache()->addSpriteFramesWithFile(c.plist);
        else
            cache()->addSpriteFramesWithFile(c.plist, c.texture);
        EXPECT_EQ(cache()->frameCount(), 0u);
        EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(c.plist));
        // An assertion that ends the test, because the next line takes the last log entry and
        // needs at least one.
        ASSERT_EQ(linesTagged("asset"), 1);
        EXPECT_EQ(logs.lines().back().message, c.expectedLine);
    }
    // The first row names a texture that exists. Loading it before finding the plist missing would
    // leave it cached here.
    EXPECT_EQ(TextureCache::getInstance()->textureCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, MalformedPlistIsRefusedWholeWithAWarning) {
    // Loaded first so that there is something to lose: its three frames must still be there after
    // each failed load.
    cache()->addSpriteFramesWithFile(TEST_PACK, TEST_TEXTURE);
    // Comes ahead of the bad entry in the same plist. A loader that stored frames while reading
    // would have cached this one before meeting the bad one, so the whole plist has to be checked
    // first.
    const std::string good = frameEntry("Good.png", "{{0,0},{4,4}}");
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"not XML", "<plist><dict><key>frames</key>"},
        {"not a plist", "<html><body>404</body></html>"},
        {"no frames", "<plist version=\"1.0\"><dict><key>metadata</key><dict/></dict></plist>"},
        {"rect with three numbers", plistDocument(good + frameEntry("Bad.png", "{{0,0},{4}}"), 2)},
        {"rect with words", plistDocument(good + frameEntry("Bad.png", "{{a,b},{c,d}}"), 2)},
        {"rect of negative size", plistDocument(good + frameEntry("Bad.png", "{{0,0},{-4,4}}"), 2)},
        {"frame without its dictionary", plistDocument(good + "<key>Bad.png</key><string>x</string>", 2)},
        {"frame lacking its size", plistDocument(good + "<key>Bad.png</key><dict/>", 2)},
        {"unknown format", plistDocument(good, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        write("Broken.plist", c.content);
        // The texture exists, so whatever goes wrong comes from the plist. A refused pack leaves
        // nothing behind, so no unloading is needed between rounds.
        cache()->addSpriteFramesWithFile("Broken.plist", "Atlas.png");
        EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded("Broken.plist"));
        EXPECT_EQ(cache()->getSpriteFrameByName("Good.png"), nullptr);
        EXPECT_EQ(cache()->frameCount(), 3u) << "frames of other packs untouched";
        EXPECT_EQ(linesTagged("asset"), 0);
        ASSERT_EQ(linesTagged("engine"), 1);
        // The warning must name the file, since the reader of a log has no other way to tell which
        // pack was refused.
        EXPECT_NE(logs.lines().back().message.find("Broken.plist"), std::string::npos)
            << logs.lines().back().message;
    }
}
} // namespace
