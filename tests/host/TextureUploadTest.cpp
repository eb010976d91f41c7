#include "RenderFixture.h"

#include "scene/PictureDecoder.h"
#include "scene/SpriteFrameCache.h"
#include "scene/TextureCache.h"

#include <thread>

using namespace engine;

namespace {
class TextureUploadTest : public RenderFixture {};
} // namespace

// A pack loaded behind the splash is decoded in the background and uploaded in a frame before any sprite
// shows it, so the first frame that does has nothing left to do.
TEST_F(TextureUploadTest, APackLoadedWhileDrawingIsUploadedBeforeAnythingShowsIt) {
    size_t before = PictureDecoder::decodeCount();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tpack/TestPack.plist", "tpack/TestPack.png");
    Texture2D* pack = TextureCache::getInstance()->getTextureForKey("tpack/TestPack.png");
    ASSERT_NE(pack, nullptr);
    size_t uploaded = renderer->painter().textures().size();
    while (renderer->painter().textures().size() == uploaded) {
        draw();
        std::this_thread::yield();
    }
    EXPECT_EQ(PictureDecoder::decodeCount(), before + 1);
    EXPECT_FALSE(pack->hasPixels()) << "the renderer's copy is the only one left";
    // Drawing it now decodes nothing more.
    draw();
    EXPECT_EQ(PictureDecoder::decodeCount(), before + 1);
}
