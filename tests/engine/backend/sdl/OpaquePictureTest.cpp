#include "host/RenderFixture.h"

#include "scene/Layer.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {
struct PackFrame {
    const char* name;
    int x, y, w, h;
    bool rotated;
};

// An atlas's plist (format 2) of untrimmed frames.
std::string packPlist(const char* texture, std::initializer_list<PackFrame> frames) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const PackFrame& f : frames) {
        const std::string size = "{" + std::to_string(f.w) + "," + std::to_string(f.h) + "}";
        xml += std::string("<key>") + f.name + "</key><dict><key>frame</key><string>{{" +
               std::to_string(f.x) + "," + std::to_string(f.y) + "}," + size +
               "}</string><key>offset</key><string>{0,0}</string><key>rotated</key>" +
               (f.rotated ? "<true/>" : "<false/>") + "<key>sourceColorRect</key><string>{{0,0}," + size +
               "}</string><key>sourceSize</key><string>" + size + "</string></dict>";
    }
    return xml +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>" +
           "<string>" + texture + "</string></dict></dict></plist>";
}

// Two frames side by side over clear padding, the right one see-through, and two stored turned: one in a
// ring of opaque pixels, one beside clear padding.
SDL_Color packPixel(int x, int y, const std::function<SDL_Color(int, int)>& paint) {
    auto within = [&](int x0, int y0, int w, int h) {
        return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
    };
    auto pattern = [&](uint8_t alpha) {
        SDL_Color c = paint(x, y);
        c.a = alpha;
        return c;
    };
    if (within(2, 2, 30, 30)) return pattern(255);
    if (within(34, 2, 30, 30)) return pattern(100);
    if (within(2, 36, 20, 40)) return pattern(255);
    if (within(1, 35, 22, 42)) return {255, 0, 255, 255};
    if (within(40, 36, 20, 40)) return pattern(255);
    return {0, 0, 0, 0};
}

// A colour per pixel, so that a texel read from the wrong place shows.
SDL_Color patterned(int x, int y) {
    return {static_cast<uint8_t>(x * 13), static_cast<uint8_t>(y * 29), static_cast<uint8_t>(x ^ y), 255};
}
} // namespace

// Opaque pictures at full opacity are copied rather than blended: that must never show.
class OpaquePictureTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ground = LayerColor::create(Color4B(40, 80, 120, 255));
        scene->addChild(ground);
    }

    // What the scene's children record in drawing order, given the region the frame draws.
    std::vector<GeometryBatch::Recorded> recorded(const SDL_Rect& region) {
        NodePainter& painter = renderer->painter();
        painter.startRecording(region);
        for (const RefPtr<Node>& child : scene->getChildren())
            painter.paint(child.get(), DESIGN_TO_WINDOW.concat(child->getNodeToParentTransform()));
        return painter.finishRecording();
    }

    // The scene drawn with every quad blended and none left out (no region is covered by anything), the way
    // the renderer hands quads to SDL otherwise.
    std::vector<uint8_t> blendedFrame() {
        std::vector<GeometryBatch::Recorded> batches = recorded({0, 0, 0, 0});
        SDL_Renderer* sdl = canvas->renderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        // As the renderer draws a frame: the software renderer's triangles must not run off its surface.
        SDL_RenderSetClipRect(sdl, &VIEWPORT);
        GeometryBatch blended(sdl, &renderer->painter().scratch());
        for (GeometryBatch::Recorded& batch : batches) {
            if (batch.blend == SDL_BLENDMODE_NONE) batch.blend = SDL_BLENDMODE_BLEND;
            blended.add(batch);
        }
        blended.flush();
        SDL_RenderSetClipRect(sdl, nullptr);
        return pixels();
    }

    // The scene as SDL's own calls draw it, none of the renderer's: the ground cleared in its colour, then
    // each sprite a blended, modulated copy of its picture file, turned back when its frame is stored turned.
    std::vector<uint8_t> plainFrame() {
        SoftwareCanvas plain(1024, 768);
        SDL_Renderer* sdl = plain.renderer();
        const Color3B& g = ground->getColor();
        SDL_SetRenderDrawColor(sdl, g.r, g.g, g.b, 255);
        SDL_RenderClear(sdl);
        for (const RefPtr<Node>& child : scene->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child.get());
            if (!sprite) continue;
            SpriteFrame* frame = sprite->getSpriteFrame();
            SDL_Surface* file = IMG_Load(frame->getTexture()->getPath().c_str());
            SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, file);
            SDL_FreeSurface(file);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            const Color3B& tint = sprite->getColor();
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, sprite->getOpacity());
            const Rect& r = frame->getRect();
            const auto x = static_cast<int>(r.origin.x), y = static_cast<int>(r.origin.y),
                       w = static_cast<int>(r.size.width), h = static_cast<int>(r.size.height);
            const float wide = r.size.width * sprite->getScaleX(), high = r.size.height * sprite->getScaleY();
            const float cx = sprite->getPositionX(), cy = 768 - sprite->getPositionY();
            const int flip = (sprite->isFlippedX() ? SDL_FLIP_HORIZONTAL : 0) |
                             (sprite->isFlippedY() ? SDL_FLIP_VERTICAL : 0);
            // Stored a quarter turn clockwise: its stored sides are the other way round.
            const SDL_Rect source = frame->isRotated() ? SDL_Rect{x, y, h, w} : SDL_Rect{x, y, w, h};
            // Upright, its edges on the pixels nearest to them.
            const float left = std::round(cx - wide / 2), top = std::round(cy - high / 2);
            const SDL_FRect dest = frame->isRotated() ? SDL_FRect{cx - high / 2, cy - wide / 2, high, wide}
                                                      : SDL_FRect{left, top, std::round(cx + wide / 2) - left,
                                                                  std::round(cy + high / 2) - top};
            SDL_RenderCopyExF(sdl, texture, &source, &dest,
                              sprite->getRotation() - (frame->isRotated() ? 90 : 0), nullptr,
                              static_cast<SDL_RendererFlip>(flip));
            SDL_DestroyTexture(texture);
        }
        SDL_Surface* surface = plain.surface();
        return {static_cast<const uint8_t*>(surface->pixels),
                static_cast<const uint8_t*>(surface->pixels) + surface->pitch * surface->h};
    }

    // Each pixel of one frame has its like, within a few levels, at most a pixel away in the other: the
    // two ways of drawing may round a stretched picture's edges and samples a pixel apart, and blend a level
    // or two apart.
    static ::testing::AssertionResult alike(const std::vector<uint8_t>& drawn,
                                            const std::vector<uint8_t>& plain) {
        for (const auto& [mine, theirs] : {std::pair{&drawn, &plain}, std::pair{&plain, &drawn}})
            for (int y = 0; y < 768; ++y)
                for (int x = 0; x < 1024; ++x) {
                    const uint8_t* p = mine->data() + (y * 1024 + x) * 4;
                    bool found = false;
                    for (int dy = -1; dy <= 1 && !found; ++dy)
                        for (int dx = -1; dx <= 1 && !found; ++dx) {
                            const int nx = x + dx, ny = y + dy;
                            if (nx < 0 || ny < 0 || nx >= 1024 || ny >= 768) continue;
                            const uint8_t* q = theirs->data() + (ny * 1024 + nx) * 4;
                            found = std::abs(p[0] - q[0]) <= 8 && std::abs(p[1] - q[1]) <= 8 &&
                                    std::abs(p[2] - q[2]) <= 8;
                        }
                    if (!found)
                        return ::testing::AssertionFailure()
                               << "nothing like (" << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2])
                               << ") at x " << x << ", y " << y << " in the "
                               << (mine == &drawn ? "plain" : "drawn") << " frame";
                }
        return ::testing::AssertionSuccess();
    }

    std::vector<uint8_t> drawnFrame() {
        draw();
        return pixels();
    }

    std::vector<uint8_t> pixels() {
        SDL_Surface* surface = renderer->readPixels();
        std::vector<uint8_t> bytes(static_cast<const uint8_t*>(surface->pixels),
                                   static_cast<const uint8_t*>(surface->pixels) +
                                       surface->pitch * surface->h);
        SDL_FreeSurface(surface);
        return bytes;
    }

    static ::testing::AssertionResult samePixels(const std::vector<uint8_t>& drawn,
                                                 const std::vector<uint8_t>& blended) {
        for (size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i] != blended[i])
                return ::testing::AssertionFailure()
                       << "first differs at x " << (i / 4) % 1024 << ", y " << (i / 4) / 1024 << ": "
                       << int(drawn[i]) << " drawn, " << int(blended[i]) << " blended";
        return ::testing::AssertionSuccess();
    }

    Sprite* add(RefPtr<Sprite> sprite, Vec2 at) {
        sprite->setPosition(at);
        scene->addChild(sprite);
        return sprite.get();
    }

    // Each case's sprite alone on the ground, then the check; the loose pictures painted by `paint`, the
    // atlas's frames by `framePaint`.
    void eachCase(const Paint& paint, const Paint& framePaint,
                  const std::function<void(bool copied)>& check) {
        const std::string opaque = picture("Opaque.png", 40, 20, paint);
        const std::string halfClear = picture("HalfClear.png", 40, 20, [&](int x, int y) {
            SDL_Color c = paint(x, y);
            c.a = x < 20 ? 128 : 255;
            return c;
        });
        picture("Pack.png", 80, 80, [&](int x, int y) { return packPixel(x, y, framePaint); });
        std::ofstream(dir / "Pack.plist")
            << packPlist("Pack.png", {{"Solid.png", 2, 2, 30, 30, false},
                                      {"Glass.png", 34, 2, 30, 30, false},
                                      {"Turned.png", 2, 36, 40, 20, true},
                                      {"TurnedInClear.png", 40, 36, 40, 20, true}});
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Pack.plist");
        auto framed = [](const char* name) { return Sprite::createWithSpriteFrameName(name); };

        struct Case {
            const char* name;
            std::function<RefPtr<Sprite>()> make;
            std::function<void(Sprite*)> change;
            // Whether the picture must go as a copy (else it may go either way, as long as it looks the
            // same).
            bool copied;
        };
        const Case cases[] = {
            {"an opaque picture", [&] { return Sprite::create(opaque); }, [](Sprite*) {}, true},
            {"scaled up, on a half point", [&] { return Sprite::create(opaque); },
             [](Sprite* s) {
                 s->setScale(2.5f);
                 s->setPosition(300.5f, 200);
             },
             true},
            {"scaled down", [&] { return Sprite::create(opaque); }, [](Sprite* s) { s->setScale(0.5f); },
             true},
            {"scaled by an odd factor", [&] { return Sprite::create(opaque); },
             [](Sprite* s) {
                 s->setScale(1.37f, 2.91f);
                 s->setPosition(101.3f, 77.7f);
             },
             true},
            {"tinted", [&] { return Sprite::create(opaque); },
             [](Sprite* s) {
                 s->setColor({200, 120, 40});
             },
             true},
            {"tinted and stretched", [&] { return Sprite::create(opaque); },
             [](Sprite* s) {
                 s->setColor({200, 120, 40});
                 s->setScale(2.5f, 1.5f);
             },
             true},
            {"flipped both ways", [&] { return Sprite::create(opaque); },
             [](Sprite* s) {
                 s->setFlippedX(true);
                 s->setFlippedY(true);
             },
             true},
            {"faded", [&] { return Sprite::create(opaque); }, [](Sprite* s) { s->setOpacity(200); }, false},
            {"rotated", [&] { return Sprite::create(opaque); },
             [](Sprite* s) {
                 s->setRotation(30);
                 s->setScale(3);
             },
             false},
            {"half see-through", [&] { return Sprite::create(halfClear); }, [](Sprite* s) { s->setScale(2); },
             false},
            {"an atlas frame beside clear padding", [&] { return framed("Solid.png"); },
             [](Sprite* s) { s->setScale(3.3f); }, true},
            {"its see-through neighbour", [&] { return framed("Glass.png"); },
             [](Sprite* s) { s->setScale(3.3f); }, false},
            {"a frame stored turned, in opaque pixels", [&] { return framed("Turned.png"); },
             [](Sprite* s) { s->setScale(2); }, true},
            // Drawn turned, a picture may read a texel past its edge: there, the clear padding.
            {"a frame stored turned, beside clear padding", [&] { return framed("TurnedInClear.png"); },
             [](Sprite* s) { s->setScale(2.3f); }, false},
            {"an atlas frame beside clear padding, turned", [&] { return framed("Solid.png"); },
             [](Sprite* s) {
                 s->setRotation(30);
                 s->setScale(3.3f);
             },
             false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            scene->removeAllChildren();
            scene->addChild(ground);
            Sprite* sprite = add(c.make(), {512, 384});
            ASSERT_NE(sprite, nullptr);
            c.change(sprite);
            check(c.copied);
        }
    }

    static constexpr AffineTransform DESIGN_TO_WINDOW{1, 0, 0, -1, 0, 768};
    static constexpr SDL_Rect VIEWPORT{0, 0, 1024, 768};
    RefPtr<LayerColor> ground;
};

TEST_F(OpaquePictureTest, CopiedPicturesLookAsBlendedOnes) {
    const Paint atlasPattern = [](int x, int y) {
        return SDL_Color{static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), 60, 255};
    };
    eachCase(patterned, atlasPattern, [&](bool copied) {
        const std::vector<uint8_t> drawn = drawnFrame();
        EXPECT_TRUE(samePixels(drawn, blendedFrame()));
        if (copied) {
            EXPECT_EQ(recorded(VIEWPORT).back().blend, SDL_BLENDMODE_NONE);
        }
    });
}

// The same, against what SDL's own calls draw: nothing the copies and the blended quads share is in it.
// Smooth pictures, so that a sample taken a texel apart stays alike.
TEST_F(OpaquePictureTest, PicturesLookAsSdlDrawsThemStraight) {
    const Paint smooth = [](int x, int y) {
        return SDL_Color{static_cast<uint8_t>(40 + x * 3), static_cast<uint8_t>(230 - y * 2),
                         static_cast<uint8_t>(50 + x + y), 255};
    };
    eachCase(smooth, smooth, [&](bool) { EXPECT_TRUE(alike(drawnFrame(), plainFrame())); });
}

// The ground, a small picture, the cover and a small picture over it: what the cover hides is left out of
// the recording only when nothing of it could show.
TEST_F(OpaquePictureTest, AnOpaquePictureOverTheWholeRegionHidesWhatIsUnderIt) {
    const std::string small = flat("Small.png", GREEN);
    const std::string whole = picture("Whole.png", 1024, 768, patterned);
    const std::string pinhole = picture("Pinhole.png", 1024, 768, [](int x, int y) {
        SDL_Color c = patterned(x, y);
        if (x == 700 && y == 300) c.a = 254;
        return c;
    });
    const std::string quarter = picture("Quarter.png", 512, 384, patterned);
    struct Case {
        const char* name;
        const std::string& file;
        std::function<void(Sprite*)> change;
        SDL_Rect region;
        bool hides;
    };
    const SDL_Rect topLeft{0, 0, 512, 384};
    const Case cases[] = {
        {"over the whole screen", whole, [](Sprite*) {}, VIEWPORT, true},
        {"larger than the screen", whole, [](Sprite* s) { s->setScale(1.25f); }, VIEWPORT, true},
        {"tinted", whole,
         [](Sprite* s) {
             s->setColor({90, 200, 255});
         },
         VIEWPORT, true},
        {"partly off the screen", whole, [](Sprite* s) { s->setPositionX(520); }, VIEWPORT, false},
        {"faded", whole, [](Sprite* s) { s->setOpacity(254); }, VIEWPORT, false},

        {"with one pixel not quite opaque", pinhole, [](Sprite*) {}, VIEWPORT, false},
        {"over the clip only", quarter, [](Sprite* s) { s->setPosition(256, 576); }, topLeft, true},
        // (Smaller than the screen: SDL's software renderer fails on a turned picture of its size.)
        {"over the clip, turned a little", quarter,
         [](Sprite* s) {
             s->setPosition(256, 576);
             s->setRotation(2);
             s->setScale(1.2f);
         },
         topLeft, false},
        {"over a quarter of the screen", quarter, [](Sprite* s) { s->setPosition(256, 576); }, VIEWPORT,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        scene->addChild(ground);
        Sprite* under = add(Sprite::create(small), {100, 100});
        Sprite* cover = add(Sprite::create(c.file), {512, 384});
        c.change(cover);
        add(Sprite::create(small), {900, 700});
        EXPECT_TRUE(samePixels(drawnFrame(), blendedFrame()));

        std::vector<GeometryBatch::Recorded> before = recorded(c.region);
        ASSERT_EQ(before.size(), c.hides ? 2u : 4u);
        if (!c.hides) continue;
        EXPECT_EQ(before.front().blend, SDL_BLENDMODE_NONE);
        // What lies under the cover changes; what is drawn does not, from the cover on.
        under->setPosition(300, 200);
        ground->setColor({200, 0, 0});
        std::vector<GeometryBatch::Recorded> after = recorded(c.region);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i].hash, before[i].hash) << "batch " << i;
        ground->setColor({40, 80, 120});
    }
}
