/*
 * Downloads pictures from a local server and checks what becomes of the file, the cached texture
 * and the callbacks. An accepted picture is decoded off the main thread, then put in the texture
 * cache under its target path, and success is reported once the main thread runs again. A refused
 * one reports a reason and leaves the earlier file and texture in place. Pixels are kept only
 * while a drawing renderer is counted in, so a test that needs them registers one first.
 */
#include "scene/OutsidePicture.h"

#include "platform/Downloader.h"
#include "platform/FileUtils.h"
#include "platform/TransferThread.h"
#include "scene/PictureDecoder.h"
#include "scene/Texture2D.h"
#include "scene/TextureCache.h"
#include "support/BadPictures.h"
#include "support/Harness.h"
#include "support/TestHttpServer.h"

#include "AdsTestSupport.h"

#include <SDL2/SDL_surface.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace engine;
using Fault = test::TestHttpServer::Fault;

namespace {

class OutsidePictureTest : public ::testing::Test {
  protected:
    void SetUp() override { adstest::useShortTimeouts(); }
    // The renderer count is static in Texture2D, so a test that raised it must lower it again or
    // later tests would run as if something were drawing.
    void TearDown() override {
        if (countedRenderer) Texture2D::removeDrawingRenderer();
    }

    // The callbacks only record the outcome, so a test can check that exactly one of them ran.
    // They write to the fixture, so a download has to end before its test does.
    void download(const std::string& path) {
        OutsidePicture::download(
            downloader, server.base() + path, target, "picture.png",
            [this](const DownloadTask&) { ++successes; },
            [this](const DownloadTask&, const std::string& why) { errors.push_back(why); });
    }
    // As a renderer does while it exists.
    void countRendererIn() {
        Texture2D::addDrawingRenderer();
        countedRenderer = true;
    }

    test::Harness h;
    test::TestHttpServer server;
    Downloader downloader;
    // Takes its path from h, so h must stay declared above it.
    const std::string target = h.writablePath() + "picture.png";
    int successes = 0;
    std::vector<std::string> errors;
    bool countedRenderer = false;
};

TEST_F(OutsidePictureTest, APictureIsDecodedOnceOffTheMainThreadAndItsPixelsGoToTheRenderer) {
    // Without a counted renderer the texture would hold no pixels and the checks on them would
    // fail.
    countRendererIn();
    server.serve("/p.png", test::pngOfSides(64, 32), "image/png");
    // The decode count runs on across tests, so only its difference from this value means
    // anything.
    const size_t decodes = PictureDecoder::decodeCount();
    download("/p.png");
    // The main thread runs nothing meanwhile: whatever decodes the picture is another thread.
    for (int i = 0; i < 10000 && TransferThread::instance().pending() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(TransferThread::instance().pending(), 0u);
    EXPECT_EQ(PictureDecoder::decodeCount(), decodes + 1);
    // The transfer and the decode are over, but success is reported on the main thread, which has
    // not run since the download began.
    EXPECT_EQ(successes, 0);
    ASSERT_TRUE(adstest::settle([&] { return successes == 1; }));

    Texture2D* texture = TextureCache::getInstance()->getTextureForKey(target);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->hasPixels());
    EXPECT_EQ(texture->getContentSize(), Size(64, 32));
    // The new texture must be among those handed over for upload, since its pixels came from the
    // worker's decode.
    const std::vector<RefPtr<Texture2D>> toUpload = Texture2D::takeFinishedDecodes();
    EXPECT_NE(std::find(toUpload.begin(), toUpload.end(), RefPtr<Texture2D>(texture)), toUpload.end());
    // Repeated sprites share the cached texture, and the count after the loop shows that none of
    // them decoded the file again.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(OutsidePicture::isCached(target, "test"));
        auto sprite = OutsidePicture::sprite(target);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->getTexture(), texture);
    }
    EXPECT_EQ(PictureDecoder::decodeCount(), decodes + 1);
}

// Where nothing draws, the arrival's pixels are not kept; the picture is still the new one.
TEST_F(OutsidePictureTest, WithoutARendererNoPixelsAreHeld) {
    // A 3 by 5 picture is stored and its texture cached first, so the size of 64 by 32 at the end
    // proves that the download replaced both.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(test::pngOfSides(3, 5), target));
    ASSERT_TRUE(OutsidePicture::sprite(target));
    server.serve("/p.png", test::pngOfSides(64, 32), "image/png");
    download("/p.png");
    ASSERT_TRUE(adstest::settle([&] { return successes == 1; }));
    Texture2D* texture = TextureCache::getInstance()->getTextureForKey(target);
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_EQ(OutsidePicture::sprite(target)->getContentSize(), Size(64, 32));
}

// A download that must be refused. The body is a std::string because picture bytes may contain
// zeros, and reason is a part of the error text, not the whole of it.
struct RefusedCase {
    std::string name;
    Fault fault;
    std::string body;
    std::string reason;
};

// GoogleTest finds this by its name and argument type; without it, failure messages would show the
// struct as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins HTTP answers without a usable body, formats refused by kind, and the shared set of bad
// pictures, which all give the same reason.
std::vector<RefusedCase> refusedCases() {
    std::vector<RefusedCase> cases = {
        {"NotModified", Fault::NotModified, "", "HTTP 304 carries no body"},
        {"NoContent", Fault::NoContent, "", "HTTP 204 carries no body"},
        {"NotFound", Fault::NotFound, "", "HTTP 404"},
        {"HugeGif", Fault::None, test::gifOfSides(16000, 16000), "a GIF, not a PNG"},
        {"SvgOfTheSideLimit", Fault::None, test::svgOfSides(4096, 4096), "an SVG"},
    };
    for (const test::BadPicture& bad : test::badPictures())
        cases.push_back({bad.name, Fault::None, bad.bytes, "not a picture to show"});
    return cases;
}

class OutsidePictureRefusedTest : public OutsidePictureTest,
                                  public ::testing::WithParamInterface<RefusedCase> {};

// A refresh that fails keeps the cached picture and its texture, and tells why.
TEST_P(OutsidePictureRefusedTest, KeepsTheCachedPicture) {
    const RefusedCase& c = GetParam();
    const std::string cached = test::pngOfSides(3, 5);
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(cached, target));
    // Loads the old picture into the texture cache, so that the later comparison can show the very
    // same texture is still there and not a reloaded copy.
    auto before = OutsidePicture::sprite(target);
    ASSERT_TRUE(before);
    if (c.fault == Fault::None)
        server.serve("/p.png", c.body, "image/png");
    else
        server.fail("/p.png", c.fault);
    download("/p.png");
    ASSERT_TRUE(adstest::settle([&] { return errors.size() == 1; }));
    EXPECT_EQ(successes, 0);
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    // The new bytes must not have reached the target even for a moment's partial write that
    // stayed, so the file is compared byte for byte.
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(target), cached);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(target), before->getTexture());
    EXPECT_TRUE(adstest::temporaries(h.writablePath()).empty());
}

// Each case's name becomes the test's suffix, so the names, those of the shared bad pictures
// included, must be unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(Answers, OutsidePictureRefusedTest, ::testing::ValuesIn(refusedCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
