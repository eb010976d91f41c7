/*
 * Draws small SDL surfaces from rows of text and asks OpaqueRuns whether a rectangle of them is
 * wholly opaque. The answers must hold at the picture's edges, for an empty rectangle and for
 * surfaces without alpha. Since covers() remembers its answers, the tests also ask twice and in
 * both orders, to show that a remembered answer matches a fresh one.
 */
#include "backend/sdl/OpaqueRuns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using engine::OpaqueRuns;

namespace {
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// One string a row: '#' opaque, '+' alpha 254, '.' clear.
SurfacePtr picture(std::initializer_list<const char*> rows) {
    // The first row sets the width, so there must be one, and no later row may be shorter: row[x]
    // would run past its end.
    const int width = static_cast<int>(std::strlen(*rows.begin()));
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, static_cast<int>(rows.size()), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    int y = 0;
    for (const char* row : rows) {
        // Steps by pitch, not by width * 4, as SDL may pad the rows.
        auto* pixels = static_cast<uint8_t*>(surface->pixels) + y++ * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const uint8_t alpha = row[x] == '#' ? 255 : row[x] == '+' ? 254 : 0;
            // RGBA32 names the order of the bytes in memory, so alpha is the fourth byte whatever
            // the machine's endianness.
            const uint8_t rgba[4] = {90, 160, 30, alpha};
            std::memcpy(pixels + x * 4, rgba, 4);
        }
    }
    return surface;
}
} // namespace

// Rows longer than the blocks the reading skips by, with a nearly opaque pixel among opaque ones.
TEST(OpaqueRunsTest, SaysWhetherEveryPixelOfARectangleIsOpaque) {
    SurfacePtr surface = picture({
        "###################.",
        "........########+###",
        "####################",
    });
    // One object serves both rounds below; a new one for each would have nothing remembered.
    const OpaqueRuns runs(surface.get());
    struct Case {
        const char* name;
        SDL_Rect pixels;
        bool opaque;
    };
    // The '+' is at column 16 of row 1: {8, 1, 9, 1} takes in columns 8 to 16 and fails, {8, 1, 8,
    // 2} stops at 15 and passes.
    const Case cases[] = {
        {"a run up to a clear pixel", {0, 0, 19, 1}, true},
        {"the run and the clear pixel", {0, 0, 20, 1}, false},
        {"a block over two rows", {8, 1, 8, 2}, true},
        {"a block over the nearly opaque pixel", {8, 1, 9, 1}, false},
        {"after the nearly opaque pixel", {17, 1, 3, 2}, true},
        {"a whole opaque row", {0, 2, 20, 1}, true},
        {"down a column with a clear pixel", {0, 0, 1, 3}, false},
        {"a single pixel", {19, 2, 1, 1}, true},
        {"reaching past the right edge", {15, 2, 6, 1}, false},
        {"reaching past the bottom", {0, 2, 4, 2}, false},
        {"starting left of the picture", {-1, 2, 2, 1}, false},
        {"empty", {0, 2, 0, 1}, false},
    };
    // The second time round the answers are remembered ones.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases)
            EXPECT_EQ(runs.covers(c.pixels), c.opaque) << c.name << ", round " << round;
}

TEST(OpaqueRunsTest, APictureWithoutAlphaIsOpaqueAndOneItCannotReadIsNot) {
    auto make = [](SDL_PixelFormatEnum format) {
        return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 30, 10, 32, format), SDL_FreeSurface);
    };
    // RGB888 has four bytes a pixel but no alpha, so the answer has to come from the format, not
    // from the unused byte.
    SurfacePtr noAlpha = make(SDL_PIXELFORMAT_RGB888);
    EXPECT_TRUE(OpaqueRuns(noAlpha.get()).covers({0, 0, 30, 10}));
    // No alpha here either, but three bytes a pixel: the answer is no, even for one pixel.
    SurfacePtr packed = make(SDL_PIXELFORMAT_RGB24);
    EXPECT_FALSE(OpaqueRuns(packed.get()).covers({0, 0, 1, 1}));
    EXPECT_FALSE(OpaqueRuns(nullptr).covers({0, 0, 1, 1}));
}

// The answers it remembers are told apart by every side: a rectangle asked after one that differs from it
// in a single side gets its own answer.
TEST(OpaqueRunsTest, RectanglesThatDifferInOneSideGetTheirOwnAnswers) {
    SurfacePtr surface = picture({
        ".########.",
        ".########.",
        "..........",
    });
    struct Case {
        const char* name;
        SDL_Rect opaque, notOpaque;
    };
    // The opaque block is columns 1 to 8 of rows 0 and 1. If height were left out of the
    // comparison, {1, 0, 8, 3} would get the yes remembered for {1, 0, 8, 2}, though row 2 is
    // clear.
    const Case cases[] = {
        {"taller", {1, 0, 8, 2}, {1, 0, 8, 3}}, {"shorter", {2, 1, 3, 1}, {2, 1, 3, 2}},
        {"wider", {1, 0, 8, 1}, {1, 0, 9, 1}},  {"further left", {1, 1, 4, 1}, {0, 1, 4, 1}},
        {"lower", {3, 0, 4, 2}, {3, 1, 4, 2}},
    };
    for (bool opaqueFirst : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (opaqueFirst ? ", the opaque one first" : ", the other first"));
            // New for each pair, so that only the pair's other rectangle can have been remembered.
            const OpaqueRuns runs(surface.get());
            if (opaqueFirst) {
                EXPECT_TRUE(runs.covers(c.opaque));
            }
            EXPECT_FALSE(runs.covers(c.notOpaque));
            EXPECT_TRUE(runs.covers(c.opaque));
        }
}
