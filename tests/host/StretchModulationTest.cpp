/*
 * Compares whole drawn pictures, pixel by pixel, to see that stretching changes neither their
 * colour nor their sampling. The first test draws two sprites of one picture through the scene and
 * sets each frame against reference(), which lays the same pictures with plain SDL calls. The
 * second leaves the scene out and hands one quad to a GeometryBatch with a StretchScratch, once
 * copied and once blended. Both count the pixels that differ and want none.
 */
#include "host/RenderFixture.h"

#include "backend/sdl/GeometryBatch.h"
#include "backend/sdl/StretchScratch.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"

#include <cstdlib>

using namespace engine;

namespace {
constexpr SDL_Color GROUND{40, 80, 120, 255};

// A colour per pixel with see-through parts, as real art has: a draw at a wrong alpha or tint shows.
SDL_Color glassy(int x, int y) {
    // Made for 40 x 40: red reaches exactly 255 at x = 39 and green falls to 44 at y = 39, while a
    // wider picture would wrap round. The ten left columns are see-through.
    return {static_cast<uint8_t>(60 + x * 5), static_cast<uint8_t>(200 - y * 4), 150,
            static_cast<uint8_t>(x < 10 ? 120 : 255)};
}

// Pixels of the two surfaces that differ by more than the tolerance in some channel.
int differing(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    // Both surfaces must have four bytes a pixel, the same channel order and the same size, since
    // the loops run over the sides of the first alone.
    int count = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            // Rows are stepped by each surface's own pitch, which may be more than its width times
            // 4.
            const auto* p = static_cast<const uint8_t*>(a->pixels) + y * a->pitch + x * 4;
            const auto* q = static_cast<const uint8_t*>(b->pixels) + y * b->pitch + x * 4;
            for (int c = 0; c < 3; ++c)
                if (std::abs(p[c] - q[c]) > tolerance) {
                    ++count;
                    // A pixel counts once, however many of its channels differ.
                    break;
                }
        }
    return count;
}
} // namespace

class StretchModulationTest : public RenderFixture {
  protected:
    // One picture drawn in the scene: its position (design units), its scale, its colour and opacity.
    struct Placed {
        float x, y, scale;
        Color3B color;
        uint8_t opacity;
        bool flipped;
    };

    void place(const std::string& file, const Placed& p) {
        RefPtr<Sprite> sprite = Sprite::create(file);
        sprite->setPosition(p.x, p.y);
        sprite->setScale(p.scale);
        sprite->setColor(p.color);
        sprite->setOpacity(p.opacity);
        sprite->setFlippedX(p.flipped);
        scene->addChild(sprite);
    }

    // The same pictures laid with plain SDL copies, each with its own modulation set, at 1:1 design pixels.
    SDL_Surface* reference(SDL_Surface* picture, std::initializer_list<Placed> placed) {
        SoftwareCanvas plain(1024, 768);
        SDL_Renderer* sdl = plain.renderer();
        SDL_SetRenderDrawColor(sdl, GROUND.r, GROUND.g, GROUND.b, 255);
        SDL_RenderClear(sdl);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, picture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        for (const Placed& p : placed) {
            const float w = static_cast<float>(picture->w) * p.scale,
                        h = static_cast<float>(picture->h) * p.scale;
            // Turns a centre with y upwards into a top left corner with y downwards. 40 x 40 at
            // (500, 400) and scale 3 is 120 wide and lands at (440, 308). The cases below come out
            // in whole numbers, so the casts cut nothing off.
            const SDL_Rect into{static_cast<int>(p.x - w / 2), static_cast<int>(768 - p.y - h / 2),
                                static_cast<int>(w), static_cast<int>(h)};
            // Both are set anew before each copy, so nothing of the previous picture's modulation
            // is left.
            SDL_SetTextureColorMod(texture, p.color.r, p.color.g, p.color.b);
            SDL_SetTextureAlphaMod(texture, p.opacity);
            SDL_RenderCopyEx(sdl, texture, nullptr, &into, 0, nullptr,
                             p.flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        // SDL queues its drawing; the flush makes sure the pixels are in the surface before it is
        // copied.
        SDL_RenderFlush(sdl);
        SDL_DestroyTexture(texture);
        // The canvas ends with this function, so the caller gets a copy of its surface and has to
        // free it.
        return SDL_DuplicateSurface(plain.surface());
    }
};

// A picture stretched after its texture drew a darkened, faded quad takes its own colour and opacity, in
// every frame drawn: SDL leaves a texture at the modulation of the last quad drawn with it.
TEST_F(StretchModulationTest, AStretchedPictureTakesItsOwnColourAndOpacity) {
    SDL_Surface* art = IMG_Load((dir / picture("Glassy.png", 40, 40, glassy)).c_str());
    ASSERT_NE(art, nullptr);
    struct Case {
        const char* name;
        Placed first, stretched;
    };
    // In each case the first picture leaves the texture with a modulation the second must not take
    // over. In the first one, a left-over opacity of 85 would show the grown picture at a third of
    // its strength.
    const Case cases[] = {
        {"grown at full opacity after a faded button",
         {200, 600, 1, {255, 255, 255}, 85, false},
         {500, 400, 3, {255, 255, 255}, 255, false}},
        {"shrunk at full opacity after a darkened one",
         {200, 600, 1, {90, 90, 90}, 255, false},
         {500, 400, 0.5f, {255, 255, 255}, 255, false}},
        {"fading in, grown, after a darkened and faded one",
         {200, 600, 1, {90, 90, 90}, 85, false},
         {500, 400, 2, {255, 255, 255}, 40, false}},
        {"tinted and grown after a plain one",
         {200, 600, 1, {255, 255, 255}, 255, false},
         {500, 400, 2, {250, 120, 30}, 200, false}},
        {"faded and mirrored after a tinted one",
         {200, 600, 1, {250, 120, 30}, 255, false},
         {500, 400, 1, {255, 255, 255}, 120, true}},
        {"faded, mirrored and grown after a tinted one",
         {200, 600, 1, {250, 120, 30}, 255, false},
         {500, 400, 2, {255, 255, 255}, 120, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        // Added first, so it lies under both pictures and matches the colour the reference is
        // cleared to.
        scene->addChild(LayerColor::create(Color4B(GROUND.r, GROUND.g, GROUND.b, 255)));
        place("Glassy.png", c.first);
        place("Glassy.png", c.stretched);
        SDL_Surface* expected = reference(art, {c.first, c.stretched});
        // From the second frame on, the first picture too follows a draw that left other values on
        // the texture.
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            draw();
            SDL_Surface* drawn = renderer->readPixels();
            ASSERT_NE(drawn, nullptr);
            // The two ways of drawing may round differently, so 3 steps in a channel are let pass.
            EXPECT_EQ(differing(drawn, expected, 3), 0);
            SDL_FreeSurface(drawn);
            frames(1);
        }
        SDL_FreeSurface(expected);
    }
    SDL_FreeSurface(art);
}

// At a scaled view nearly every picture is stretched, and those at the screen's edges are cut by the
// viewport: an opaque one copied samples the same texels as the same picture blended.
TEST(StretchSamplingTest, CopiedAndBlendedOpaquePicturesSampleAlike) {
    struct Case {
        const char* name;
        int width, height;
        SDL_Rect viewport;
        SDL_FRect dest;
    };
    // The viewport and the target are both in window pixels. The first target runs from y = 61.7
    // to 178.9 and the viewport begins at 100, so its upper part is cut away; the fractions keep
    // the edges off the pixel grid.
    const Case cases[] = {
        {"800 x 800, cut at the top", 800, 800, {0, 100, 800, 600}, {120.4f, 61.7f, 156.25f, 117.2f}},
        {"800 x 800, cut at the bottom", 800, 800, {0, 100, 800, 600}, {300, 640.3f, 156.25f, 117.2f}},
        {"1280 x 720, cut at the left", 1280, 720, {160, 0, 960, 720}, {101.2f, 300, 187.5f, 140.6f}},
        {"1280 x 720, cut at the right and the top",
         1280,
         720,
         {160, 0, 960, 720},
         {1051.7f, -40.2f, 187.5f, 140.6f}},
        {"inside the viewport", 800, 800, {0, 100, 800, 600}, {200.3f, 300.6f, 156.25f, 117.2f}},
        {"wider than the window, cut at both sides",
         800,
         800,
         {0, 0, 800, 800},
         {-48.2f, 60.3f, 895.8f, 666.7f}},
    };
    // Draws the same picture to the same place, with the blend mode as the one difference. The
    // canvas is handed back whole because it owns the surface that is compared.
    auto drawn = [](const Case& c, SDL_BlendMode blend) {
        auto canvas = std::make_unique<SoftwareCanvas>(c.width, c.height);
        SDL_Renderer* sdl = canvas->renderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        // A clip rectangle cuts without moving the origin, so the target keeps its window
        // coordinates.
        SDL_RenderSetClipRect(sdl, &c.viewport);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 860, 640, 32, SDL_PIXELFORMAT_RGBA32);
        // Neighbouring texels differ clearly (red steps by 13 and wraps past 255), so sampling one
        // texel off shows. With alpha 255 throughout, blending gives the same colour as copying,
        // which leaves sampling as the thing compared.
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 860; ++x)
                static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
                    SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 13), static_cast<Uint8>(y * 29),
                                static_cast<Uint8>(x ^ y), 255);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, surface);
        // The texture has its own copy of the pixels by now.
        SDL_FreeSurface(surface);
        StretchScratch scratch(sdl);
        GeometryBatch batch(sdl, &scratch);
        const SDL_FRect& d = c.dest;
        // Corners and texture coordinates go round in the same order from the top left, so the
        // picture is neither turned nor mirrored.
        const SDL_FPoint at[4] = {{d.x, d.y}, {d.x + d.w, d.y}, {d.x + d.w, d.y + d.h}, {d.x, d.y + d.h}};
        const SDL_FPoint uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        batch.addQuad(texture, blend, at, uvs, {255, 255, 255, 255});
        // The batch must hand its quad to SDL, and SDL must finish drawing, before the texture is
        // destroyed.
        batch.flush();
        SDL_RenderFlush(sdl);
        SDL_DestroyTexture(texture);
        return canvas;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto copied = drawn(c, SDL_BLENDMODE_NONE), blended = drawn(c, SDL_BLENDMODE_BLEND);
        // No tolerance here: a single step in one channel counts as a difference.
        EXPECT_EQ(differing(copied->surface(), blended->surface(), 0), 0);
    }
}
