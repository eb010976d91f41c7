/*
 * Checks that a textured quad drawn as a renderer copy gives the same picture as two triangles,
 * and that the quads which cannot be copied are told apart. A small picture is made, its four
 * corners are placed by size, turn and mirroring, and the quad goes through a GeometryBatch onto a
 * software canvas whose pixels are then read back. QuadCopy::of makes the decision from the
 * corners alone and is also asked directly. Pixels may be read only after the batch and then the
 * renderer have been flushed. The later tests cover what a copy must leave as it was: the render
 * target, the clip and the drawing order.
 */
#include "backend/sdl/QuadCopy.h"
#include "backend/sdl/GeometryBatch.h"
#include "backend/sdl/SoftwareCanvas.h"
#include "backend/sdl/StretchScratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

using namespace engine;

namespace {
constexpr int W = 256, H = 192;

// Quarters of four colours with a soft alpha ramp across, so that a wrong turn, mirror or blend shows.
SDL_Texture* quarters(SDL_Renderer* renderer, int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool right = x >= w / 2, bottom = y >= h / 2;
            // Top left comes out red, top right green, bottom left near white and bottom right
            // blue, so no turn or mirroring maps the picture onto itself.
            Uint8 r = right ? 0 : 230, g = right != bottom ? 200 : 20, b = bottom ? 240 : 10;
            // Alpha falls from 255 in the first column to 137 in the last of 80: 120 * 79 / 80 is
            // 118 in whole numbers.
            auto a = static_cast<Uint8>(255 - 120 * x / w);
            // The pitch is in bytes and may be more than w * 4, so it is divided by 4 to step
            // whole rows of pixels.
            static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
                SDL_MapRGBA(surface->format, r, g, b, a);
        }
    // The texture has its own copy of the pixels, so the surface can go at once. The caller
    // destroys the texture.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// A picture of w x h placed with its centre at (cx, cy), scaled, turned by degrees, mirrored across its
// vertical axis if asked; corners in order round it and the picture's own top left first.
void corners(float cx, float cy, float w, float h, double degrees, bool mirrored, SDL_FPoint out[4]) {
    const double a = degrees * std::numbers::pi / 180;
    const auto c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    const float xs[4] = {-w / 2, w / 2, w / 2, -w / 2}, ys[4] = {-h / 2, -h / 2, h / 2, h / 2};
    for (int i = 0; i < 4; ++i) {
        // Mirroring comes before the turn, so it is across the picture's own axis. The order of
        // the corners stays: the first of a mirrored picture 80 wide starts at x +40 instead of
        // -40.
        float x = mirrored ? -xs[i] : xs[i];
        // With y running down the screen, a positive angle turns the picture clockwise.
        out[i] = {cx + x * c - ys[i] * s, cy + x * s + ys[i] * c};
    }
}

struct Canvas {
    Canvas() : canvas(W, H) {
        // An opaque grey that none of the test colours equals, so a pixel left undrawn can be told
        // from a drawn one.
        SDL_SetRenderDrawColor(canvas.renderer(), 40, 40, 40, 255);
        SDL_RenderClear(canvas.renderer());
    }
    SoftwareCanvas canvas;
};

// Pixels that differ by more than a little in some channel.
int differing(const SoftwareCanvas& a, const SoftwareCanvas& b) {
    int count = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            SDL_Color p = a.pixel(x, y), q = b.pixel(x, y);
            // A step of up to 12 in a channel passes as rounding in the blend or the sampling.
            // Alpha is not compared.
            if (std::abs(p.r - q.r) > 12 || std::abs(p.g - q.g) > 12 || std::abs(p.b - q.b) > 12) ++count;
        }
    return count;
}
} // namespace

// A turned, stretched or mirrored picture drawn as a copy looks as its two triangles do, but for the odd
// pixel along its edges where the two ways round differently.
TEST(QuadCopyTest, CopiesLookAsTheTrianglesDo) {
    struct Case {
        const char* name;
        float w, h;
        double degrees;
        bool mirrored;
        SDL_Color color;
        SDL_BlendMode blend;
        // Whether the quad needs more than a plain copy; it is compared with the opposite of
        // plain(). Of the cases below, just the untinted, unturned picture at its own 80 by 60
        // does not.
        bool copied;
    };
    const Case cases[] = {
        {"at its size", 80, 60, 0, false, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, false},
        {"shrunk", 72, 48, 0, false, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, true},
        {"grown", 150, 100, 0, false, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, true},
        {"mirrored", 80, 60, 0, true, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, true},
        {"half a turn", 80, 60, 180, false, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, true},
        {"turned", 80, 60, 23, false, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, true},
        {"turned and mirrored", 90, 50, -61, true, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, true},
        {"a quarter turn, stretched", 100, 40, 90, false, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, true},
        {"tinted and faded", 70, 70, 0, false, {255, 128, 60, 140}, SDL_BLENDMODE_BLEND, true},
        {"turned, tinted and faded", 70, 70, 37, false, {90, 255, 200, 100}, SDL_BLENDMODE_BLEND, true},
        {"added, as sparks are", 64, 64, 15, false, {255, 200, 100, 200}, SDL_BLENDMODE_ADD, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A texture belongs to the renderer that made it, so the picture is built once for each
        // canvas.
        Canvas copied, triangles;
        StretchScratch scratch(copied.canvas.renderer());
        SDL_Texture* mine = quarters(copied.canvas.renderer(), 80, 60);
        SDL_Texture* theirs = quarters(triangles.canvas.renderer(), 80, 60);
        SDL_FPoint at[4];
        corners(W / 2.f, H / 2.f, c.w, c.h, c.degrees, c.mirrored, at);
        // The same for all cases: mirroring and turning are carried by the positions, not by the
        // texture coordinates.
        const SDL_FPoint uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

        GeometryBatch batch(copied.canvas.renderer(), &scratch);
        batch.addQuad(mine, c.blend, at, uvs, c.color);
        // The batch hands its quads to the renderer, and SDL may queue them in turn, so both are
        // flushed before pixels are compared.
        batch.flush();
        SDL_RenderFlush(copied.canvas.renderer());

        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i)
            vertices[i] = {at[i], c.color, uvs[i]};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        // SDL_RenderGeometry takes the blend mode from the texture, whereas addQuad is given it as
        // an argument.
        SDL_SetTextureBlendMode(theirs, c.blend);
        SDL_RenderGeometry(triangles.canvas.renderer(), theirs, vertices, 4, indices, 6);
        SDL_RenderFlush(triangles.canvas.renderer());

        std::optional<QuadCopy> copy = QuadCopy::of(vertices, 80, 60);
        ASSERT_TRUE(copy.has_value());
        EXPECT_EQ(!copy->plain(), c.copied);
        // The edge of the picture is about 2 (w + h) pixels long.
        EXPECT_LE(differing(copied.canvas, triangles.canvas), static_cast<int>(2 * (c.w + c.h)));
        // And it drew something: the picture's middle is not the background.
        SDL_Color middle = copied.canvas.pixel(W / 2, H / 2 - 10);
        // The point is 10 above the centre. The narrowest picture is 40 across, 20 each way from
        // the centre, so the point lies inside it in all the cases.
        EXPECT_FALSE(middle.r == 40 && middle.g == 40 && middle.b == 40);
        SDL_DestroyTexture(mine);
        SDL_DestroyTexture(theirs);
    }
}

TEST(QuadCopyTest, OnlyAWholeRectangleInOneColourIsACopy) {
    SDL_FPoint at[4];
    // Turned by 10 degrees, and accepted so, which means the turn is not what causes the refusals
    // below. It also matters for the slanted case.
    corners(100, 100, 80, 60, 10, false, at);
    const SDL_FPoint uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Restores the whole quad before each change, so that each refusal has a single cause.
    auto vertices = [&](SDL_Vertex out[4]) {
        for (int i = 0; i < 4; ++i)
            out[i] = {at[i], {255, 255, 255, 255}, uvs[i]};
    };
    SDL_Vertex v[4];
    vertices(v);
    EXPECT_TRUE(QuadCopy::of(v, 80, 60).has_value());

    vertices(v);
    v[2].color = {255, 0, 0, 255};
    EXPECT_FALSE(QuadCopy::of(v, 80, 60).has_value()) << "corners of different colours";

    vertices(v);
    // Moving both right corners keeps opposite sides parallel but spoils the right angles. On an
    // unturned quad the same move would only make it wider, still a rectangle.
    v[2].position.x += 15;
    v[1].position.x += 15;
    EXPECT_FALSE(QuadCopy::of(v, 80, 60).has_value()) << "slanted";

    vertices(v);
    // One corner alone moves, so opposite sides are no longer parallel.
    v[2].position.y += 9;
    EXPECT_FALSE(QuadCopy::of(v, 80, 60).has_value()) << "bent";

    vertices(v);
    v[2].tex_coord = {0.7f, 1};
    EXPECT_FALSE(QuadCopy::of(v, 80, 60).has_value()) << "not a rectangle of the texture";
}

// A stretched copy draws into a scratch texture on the way: whatever target and clip were set before are
// set again, so what follows lands where it would have.
TEST(QuadCopyTest, AStretchedCopyKeepsTheTargetAndClip) {
    Canvas canvas;
    SDL_Renderer* renderer = canvas.canvas.renderer();
    StretchScratch scratch(renderer);
    SDL_Texture* picture = quarters(renderer, 80, 60);
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, W, H);
    ASSERT_NE(target, nullptr);
    SDL_SetRenderTarget(renderer, target);
    // The clip is set after the target, because SDL drops the clip when the target changes.
    const SDL_Rect clip{0, 0, W / 2, H};
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // A clear ignores the clip, so the right half is black too and the pixel read there later must
    // be 0.
    SDL_RenderClear(renderer);

    GeometryBatch batch(renderer, &scratch);
    const SDL_FPoint uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_FPoint stretched[4], across[4];
    corners(60, 50, 100, 70, 0, false, stretched);
    // The bar runs from x 28 to 228 and so crosses the clip's edge at 128. It is added after the
    // stretched picture, so a target or clip not put back would show in it.
    corners(W / 2.f, 140, 200, 40, 0, false, across);
    batch.addQuad(picture, SDL_BLENDMODE_BLEND, stretched, uvs, {255, 255, 255, 255});
    batch.addQuad(nullptr, SDL_BLENDMODE_NONE, across, uvs, {250, 250, 250, 255});
    batch.flush();

    EXPECT_EQ(SDL_GetRenderTarget(renderer), target);
    SDL_Rect kept{};
    SDL_RenderGetClipRect(renderer, &kept);
    EXPECT_TRUE(SDL_RectEquals(&kept, &clip));
    // The result is in the texture, so it is copied to the canvas, where pixels can be read.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, target, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    EXPECT_EQ(canvas.canvas.pixel(W / 2 - 10, 140).r, 250) << "the bar inside the clip";
    EXPECT_EQ(canvas.canvas.pixel(W / 2 + 10, 140).r, 0) << "the bar outside the clip";
    // The picture spans x 10 to 110 and y 15 to 85, so (40, 40) is in its top left quarter. Red
    // 230 at an alpha near 219 over black gives about 197.
    EXPECT_GT(canvas.canvas.pixel(40, 40).r, 100) << "the stretched picture's red quarter";
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(picture);
}

// Copies go in the drawing order: a picture drawn after another covers it, whichever way each is drawn.
TEST(QuadCopyTest, CopiesKeepTheDrawingOrder) {
    Canvas canvas;
    SDL_Renderer* renderer = canvas.canvas.renderer();
    StretchScratch scratch(renderer);
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
    // White, so that the colour passed with each quad comes out unchanged.
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, white);
    SDL_FreeSurface(white);
    const SDL_FPoint uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Three squares round one centre, of sides 20, 40 and 30, drawn from the largest to the
    // smallest. Each must leave a rim of the one before it.
    SDL_FPoint plain[4], turned[4], stretched[4];
    corners(100, 90, 20, 20, 0, false, plain);
    corners(100, 90, 40, 40, 30, false, turned);
    corners(100, 90, 30, 30, 0, false, stretched);
    GeometryBatch batch(renderer, &scratch);
    batch.addQuad(texture, SDL_BLENDMODE_BLEND, turned, uvs, {255, 0, 0, 255});
    batch.addQuad(texture, SDL_BLENDMODE_BLEND, stretched, uvs, {0, 255, 0, 255});
    batch.addQuad(texture, SDL_BLENDMODE_BLEND, plain, uvs, {0, 0, 255, 255});
    batch.flush();
    SDL_RenderFlush(renderer);
    // Straight down from the centre, 13 is past the small square's 10 but within the middle one's
    // 15, and 19 is past that but still inside the turned one. Any other order would change at
    // least one of the three colours.
    SDL_Color centre = canvas.canvas.pixel(100, 90), ring = canvas.canvas.pixel(100, 90 + 13),
              corner = canvas.canvas.pixel(100, 90 + 19);
    EXPECT_EQ(centre.b, 255);
    EXPECT_EQ(ring.g, 255);
    EXPECT_EQ(corner.r, 255);
    SDL_DestroyTexture(texture);
}
