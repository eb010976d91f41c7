/*
 * Checks that a texture learns its size from the file header when created, and gets its pixels
 * later: on the first getSurface() call or, while a drawing renderer is registered, from a
 * background decode by the shared PictureDecoder. Tests poll takeFinishedDecodes() to learn that a
 * background decode has ended. Problems show under two log tags: "asset" when no texture can be
 * made, "engine" when the pixels cannot be decoded. Renderer registration, decoder and cache are
 * shared by the process, so the fixture undoes them after each test, and it keeps made-up files in
 * a temporary folder.
 */
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "scene/PictureDecoder.h"
#include "scene/TextureCache.h"
#include "support/LogCapture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;
namespace fs = std::filesystem;

namespace {
class TextureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        _oldSearchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({PUPILAND_TEST_ASSETS});
        std::string pattern = (fs::temp_directory_path() / "pupiland-texture-XXXXXX").string();
        // mkdtemp() replaces the X characters in place, so it needs a writable string, which then
        // holds the new folder's name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        logs.clear();
    }
    void TearDown() override {
        if (_drawing) Texture2D::removeDrawingRenderer();
        // The decoder stops before the cache and the folder go, since its decodes read picture
        // files, some of them in that folder.
        PictureDecoder::instance().shutdown();
        TextureCache::destroyInstance();
        FileUtils::getInstance()->setSearchPaths(_oldSearchPaths);
        // With an error code, remove_all() reports a file system failure there and does not throw
        // during clean-up.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    std::string write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    std::string copyAsset(const std::string& asset, const std::string& name) const {
        fs::copy_file(FileUtils::getInstance()->fullPathForFilename(asset), dir / name);
        return (dir / name).string();
    }
    // The first bytes of an asset, for building files that break off at a chosen point. An asset
    // shorter than that comes back whole.
    std::string headerOf(const std::string& asset, size_t bytes) const {
        std::string data = FileUtils::getInstance()->getStringFromFile(asset);
        return data.substr(0, bytes);
    }
    int linesTagged(const std::string& tag) const { return static_cast<int>(logs.count(tag)); }

    // As while a window or a screenshot renderer exists.
    void startDrawing() {
        // Call this at most once in a test: the flag makes TearDown() take back a single
        // registration.
        Texture2D::addDrawingRenderer();
        _drawing = true;
    }
    std::string picturePath() const {
        return FileUtils::getInstance()->fullPathForFilename("Test/Picture.png");
    }

    fs::path dir;
    test::LogCapture logs;

  private:
    bool _drawing = false;
    std::vector<std::string> _oldSearchPaths;
};

struct SizeCase {
    const char* name;
    int width, height;
};

TEST_F(TextureTest, SizeComesFromThePngHeaderAndPixelsDecodeOnDemand) {
    for (SizeCase c : {SizeCase{"Test/Picture.png", 64, 32}, SizeCase{"tpack/TestPack.png", 128, 256}}) {
        SCOPED_TRACE(c.name);
        Texture2D* texture = TextureCache::getInstance()->addImage(c.name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), c.width);
        EXPECT_EQ(texture->getPixelsHigh(), c.height);
        EXPECT_EQ(texture->getContentSize(), Size(float(c.width), float(c.height)));
        SDL_Surface* surface = texture->getSurface();
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->w, c.width);
        EXPECT_EQ(surface->h, c.height);
        // SDL_PIXELFORMAT_RGBA32 means the byte order R, G, B, A in memory, whatever the machine's
        // endianness.
        EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGBA32);
        EXPECT_EQ(texture->getSurface(), surface) << "decoded once";
    }
    EXPECT_EQ(linesTagged("asset"), 0);
}

TEST_F(TextureTest, ContentDecidesTheFormatNotTheExtension) {
    // Both directions are tried: PNG bytes under a .jpg name, then BMP bytes under a .png name.
    std::string pngNamedJpg = copyAsset("Test/Picture.png", "Picture.jpg");
    SDL_Surface* bmp = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32);
    std::string bmpNamedPng = (dir / "Tiny.png").string();
    ASSERT_EQ(SDL_SaveBMP(bmp, bmpNamedPng.c_str()), 0);
    SDL_FreeSurface(bmp);

    auto fromJpg = Texture2D::createFromFile(pngNamedJpg);
    ASSERT_TRUE(fromJpg);
    EXPECT_EQ(fromJpg->getContentSize(), Size(64, 32));
    auto fromBmp = Texture2D::createFromFile(bmpNamedPng);
    ASSERT_TRUE(fromBmp);
    EXPECT_EQ(fromBmp->getContentSize(), Size(7, 5));
    EXPECT_NE(fromBmp->getSurface(), nullptr);
    EXPECT_EQ(linesTagged("asset"), 0);
}

TEST_F(TextureTest, MissingOrNonPictureFileGivesNullAndOneAssetLine) {
    struct Case {
        const char* what;
        std::string path;
    };
    // A path that exists and ends like a picture, but cannot be read as a file.
    fs::create_directory(dir / "folder.png");
    // The cut file's 10 bytes are the 8-byte PNG signature and 2 more, so it starts like a PNG but
    // ends before any width or height.
    const Case cases[] = {
        {"missing", (dir / "nothing.png").string()},
        {"empty", write("empty.png", "")},
        {"text", write("text.png", "this is not a picture, only words long enough to fill a header")},
        {"png signature only", write("cut.png", headerOf("Test/Picture.png", 10))},
        {"folder", (dir / "folder.png").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        EXPECT_FALSE(Texture2D::createFromFile(c.path));
        // This must stop the test on failure, because back() on an empty list is undefined.
        ASSERT_EQ(linesTagged("asset"), 1);
        EXPECT_EQ(logs.lines().back().message, "missing picture: " + c.path);
    }
}

TEST_F(TextureTest, DamagedPixelsAfterAGoodHeaderFailOnlyWhenDecoded) {
    // The header is all a headless run reads; the renderer learns of the damage and gets no pixels.
    std::string path = write("damaged.png", headerOf("Test/Picture.png", 33) + std::string(40, '\x7f'));
    auto texture = Texture2D::createFromFile(path);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), Size(64, 32));
    EXPECT_EQ(texture->getSurface(), nullptr);
    // The failure has to be remembered: if null only meant "not decoded yet", this call would
    // decode and warn again.
    EXPECT_EQ(texture->getSurface(), nullptr);
    EXPECT_EQ(linesTagged("engine"), 1) << "one warning, not one per draw";
}

// SDL keeps its error text per thread. A warning built from the main thread's text would quote the
// audio message planted below and not the reason the decode failed on its own thread.
TEST_F(TextureTest, ABackgroundDecodeThatFailsGivesItsOwnReason) {
    startDrawing();
    // What the main thread's last SDL call left behind.
    SDL_SetError("ALSA: Couldn't open audio device");
    std::string path = write("damaged.png", headerOf("Test/Picture.png", 33) + std::string(40, '\x7f'));
    auto texture = Texture2D::createFromFile(path);
    ASSERT_TRUE(texture);
    // A failed decode is handed over like a good one, otherwise this loop would not end. Its
    // warning must be logged by then, as the next line counts it.
    while (Texture2D::takeFinishedDecodes().empty())
        std::this_thread::yield();
    ASSERT_EQ(linesTagged("engine"), 1);
    EXPECT_EQ(logs.lines().back().message.find("ALSA"), std::string::npos) << logs.lines().back().message;
    EXPECT_NE(logs.lines().back().message.find("cannot decode picture " + path + ": "), std::string::npos);
}

TEST_F(TextureTest, CacheLoadsEachNameOnceAndLogsAMissingName) {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* first = cache->addImage("Test/Picture.png");
    EXPECT_EQ(cache->addImage("Test/Picture.png"), first);
    EXPECT_EQ(cache->getTextureForKey("Test/Picture.png"), first);
    EXPECT_EQ(cache->textureCount(), 1u);

    // A failure leaves no entry behind, so the count stays at 1. The message carries the name as
    // requested, not a resolved path.
    EXPECT_EQ(cache->addImage("Test/Nowhere.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("Test/Nowhere.png"), nullptr);
    EXPECT_EQ(cache->textureCount(), 1u);
    ASSERT_EQ(linesTagged("asset"), 1);
    EXPECT_EQ(logs.lines().back().message, "missing picture: Test/Nowhere.png");
}

TEST_F(TextureTest, RemovedTextureLivesOnWhileSomeoneHoldsIt) {
    TextureCache* cache = TextureCache::getInstance();
    // addImage() returns a plain pointer; this reference is what keeps the texture valid once the
    // cache has let go of it.
    RefPtr<Texture2D> held = cache->addImage("Test/Picture.png");
    cache->addImage("tpack/TestPack.png");
    cache->removeTexture(held.get());
    EXPECT_EQ(cache->getTextureForKey("Test/Picture.png"), nullptr);
    EXPECT_EQ(held->getPixelsWide(), 64);
    cache->removeTextureForKey("tpack/TestPack.png");
    EXPECT_EQ(cache->textureCount(), 0u);
    EXPECT_NE(cache->addImage("Test/Picture.png"), nullptr) << "loads again after removal";
}
} // namespace

TEST_F(TextureTest, WithoutARendererLoadingDecodesNothing) {
    // The counter runs on across tests, so only the difference from this value means anything.
    size_t before = PictureDecoder::decodeCount();
    auto texture = Texture2D::createFromFile(picturePath());
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_TRUE(Texture2D::takeFinishedDecodes().empty());
    EXPECT_EQ(PictureDecoder::decodeCount(), before);
}

TEST_F(TextureTest, WhileARendererDrawsLoadingDecodesInTheBackgroundAndHandsThePictureOver) {
    startDrawing();
    size_t before = PictureDecoder::decodeCount();
    auto texture = Texture2D::createFromFile(picturePath());
    ASSERT_TRUE(texture);
    std::vector<RefPtr<Texture2D>> finished;
    while (finished.empty()) {
        finished = Texture2D::takeFinishedDecodes();
        std::this_thread::yield();
    }
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].get(), texture.get());
    EXPECT_TRUE(texture->hasPixels());
    // 64 pixels of 4 bytes make a 256-byte row, and 32 rows make 8192 bytes.
    EXPECT_EQ(texture->decodedBytes(), 64u * 4 * 32);
    EXPECT_EQ(PictureDecoder::decodeCount(), before + 1);
    EXPECT_TRUE(Texture2D::takeFinishedDecodes().empty()) << "handed over once";
}

TEST_F(TextureTest, APictureUsedBeforeItsBackgroundDecodeEndsIsDecodedOnce) {
    startDrawing();
    // Repeated because each round may catch the background decode at a different stage.
    // createFromFile() gives a new texture each time, so no round can reuse earlier pixels.
    for (int round = 0; round < 20; ++round) {
        size_t before = PictureDecoder::decodeCount();
        auto texture = Texture2D::createFromFile(picturePath());
        ASSERT_TRUE(texture);
        // Queued, under way or done: the caller gets the pixels either way, from one decode.
        SDL_Surface* pixels = texture->getSurface();
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(texture->getSurface(), pixels);
        EXPECT_EQ(PictureDecoder::decodeCount(), before + 1);
    }
}

TEST_F(TextureTest, PicturesStillQueuedAtShutdownOrDroppedWhileDecodingLoseNothing) {
    startDrawing();
    std::vector<RefPtr<Texture2D>> kept;
    // Kept and dropped textures alternate, so the queue holds decodes of both kinds when the
    // shutdown comes.
    for (int i = 0; i < 16; ++i) {
        kept.push_back(Texture2D::createFromFile(picturePath()));
        Texture2D::createFromFile(picturePath()); // dropped at once; its decode's pixels must be freed
    }
    // Each kept texture must still deliver pixels afterwards, whether or not its background decode
    // got its turn. TearDown() calls shutdown() again, so a second call has to be harmless.
    PictureDecoder::instance().shutdown();
    for (const auto& texture : kept)
        EXPECT_NE(texture->getSurface(), nullptr);
}
