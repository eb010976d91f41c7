#include "backend/sdl/PageCurl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
constexpr float W = 1024, H = 768;

bool inside(const SDL_Vertex& v) {
    return v.position.x > 1 && v.position.x < W - 1 && v.position.y > 1 && v.position.y < H - 1;
}

float rowArea(const PageCurlMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 3 < mesh.flat.size(); i += 4)
        area += (mesh.flat[i + 1].position.x - mesh.flat[i].position.x) *
                (mesh.flat[i + 2].position.y - mesh.flat[i].position.y);
    return area;
}
} // namespace

TEST(PageCurlTest, AtRestThePageLiesFlatAndWhole) {
    PageCurlMesh mesh = PageCurl::build(W, H, 0);
    EXPECT_TRUE(mesh.lifting.empty());
    EXPECT_TRUE(mesh.back.empty());
    EXPECT_LT(mesh.lifted.w, 0);
    EXPECT_FLOAT_EQ(rowArea(mesh), W * H);
    // Flat rows copy the picture unstretched: texture coordinates follow the positions.
    for (const SDL_Vertex& v : mesh.flat) {
        EXPECT_FLOAT_EQ(v.tex_coord.x * W, v.position.x);
        EXPECT_FLOAT_EQ(v.tex_coord.y * H, v.position.y);
    }
}

TEST(PageCurlTest, AtTheEndNothingOfThePageIsLeftOnIt) {
    PageCurlMesh mesh = PageCurl::build(W, H, 1);
    EXPECT_TRUE(mesh.flat.empty());
    for (const auto* part : {&mesh.lifting, &mesh.back})
        for (const SDL_Vertex& v : *part)
            EXPECT_FALSE(inside(v)) << v.position.x << ", " << v.position.y;
}

// The corner lifts first, the flat part only shrinks, and on the way the back of the page shows.
TEST(PageCurlTest, ThePageRollsUpFromItsBottomRightCorner) {
    PageCurlMesh quarter = PageCurl::build(W, H, 0.25f);
    ASSERT_GE(quarter.lifted.w, 0);
    EXPECT_FLOAT_EQ(quarter.lifted.x + quarter.lifted.w, W);
    EXPECT_FLOAT_EQ(quarter.lifted.y + quarter.lifted.h, H);
    EXPECT_GT(quarter.lifted.x, W / 4);
    float before = W * H;
    for (float turned : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f}) {
        SCOPED_TRACE(turned);
        PageCurlMesh mesh = PageCurl::build(W, H, turned);
        float flat = rowArea(mesh);
        EXPECT_LT(flat, before);
        before = flat;
        // Near the end the paper has rolled off beyond the page's edge, where nothing of it is drawn.
        if (turned <= 0.75f) {
            EXPECT_FALSE(mesh.back.empty());
        }
        // The back is one colour a triangle and never the picture's.
        for (size_t i = 0; i + 2 < mesh.back.size(); i += 3) {
            EXPECT_EQ(mesh.back[i].color.r, mesh.back[i + 1].color.r);
            EXPECT_EQ(mesh.back[i].color.r, mesh.back[i + 2].color.r);
        }
    }
}

// Nothing is drawn of the paper once it has rolled beyond the page's edges.
TEST(PageCurlTest, PaperBeyondThePageIsLeftOut) {
    for (float turned : {0.5f, 0.8f, 0.95f}) {
        SCOPED_TRACE(turned);
        PageCurlMesh mesh = PageCurl::build(W, H, turned);
        for (const auto* part : {&mesh.lifting, &mesh.back})
            for (size_t i = 0; i + 2 < part->size(); i += 3) {
                bool left = true;
                for (size_t k = i; k < i + 3; ++k)
                    left = left && (*part)[k].position.x < 0;
                ASSERT_FALSE(left) << "a triangle wholly left of the page at " << (*part)[i].position.x;
            }
    }
}

// The software renderer walks each triangle's bounding box: a long slanted sliver costs many times its own
// pixels, so no bent triangle may be much bigger than a few grid cells.
TEST(PageCurlTest, BentTrianglesStayAsSmallAsTheGrid) {
    const float cellW = W / PageCurl::COLUMNS, cellH = H / PageCurl::ROWS;
    for (float turned : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(turned);
        PageCurlMesh mesh = PageCurl::build(W, H, turned);
        for (const auto* part : {&mesh.lifting, &mesh.back}) {
            for (size_t i = 0; i + 2 < part->size(); i += 3) {
                float x0 = (*part)[i].position.x, y0 = (*part)[i].position.y, x1 = x0, y1 = y0;
                for (size_t k = i + 1; k < i + 3; ++k) {
                    x0 = std::min(x0, (*part)[k].position.x);
                    x1 = std::max(x1, (*part)[k].position.x);
                    y0 = std::min(y0, (*part)[k].position.y);
                    y1 = std::max(y1, (*part)[k].position.y);
                }
                ASSERT_LE(x1 - x0, 3 * cellW) << "triangle at " << x0 << ", " << y0;
                ASSERT_LE(y1 - y0, 3 * cellH) << "triangle at " << x0 << ", " << y0;
            }
        }
    }
}

// Where a grid point is drawn as a corner of a lifted cell, the flat rows may hold it only if it has not
// moved. Checked on a page so large that a corner lifted by less than a cell moves by whole pixels (the
// curl scales with the page), well past the pixel the triangles are widened by.
TEST(PageCurlTest, NoCellDrawnFlatHasALiftedCorner) {
    const float w = 100 * W, h = 100 * H;
    for (float turned : {0.05f, 0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(turned);
        PageCurlMesh mesh = PageCurl::build(w, h, turned);
        ASSERT_FALSE(mesh.flat.empty());
        int shared = 0;
        for (const auto* part : {&mesh.lifting, &mesh.back})
            for (const SDL_Vertex& v : *part) {
                const float x = v.tex_coord.x * w, y = v.tex_coord.y * h;
                for (size_t i = 0; i + 3 < mesh.flat.size(); i += 4) {
                    const SDL_FPoint top = mesh.flat[i].position, bottom = mesh.flat[i + 2].position;
                    const bool onRow = x >= top.x - 0.5f && x <= bottom.x + 0.5f &&
                                       (std::abs(y - top.y) < 0.5f || std::abs(y - bottom.y) < 0.5f);
                    if (!onRow) continue;
                    ++shared;
                    ASSERT_LT(std::hypot(v.position.x - x, v.position.y - y), 1.5f)
                        << "the corner at " << x << ", " << y << " of a flat row has lifted";
                }
            }
        EXPECT_GT(shared, 0) << "the lifted part meets the flat rows";
    }
}

// The back's triangles go lowest first. Where the middle of one lies on another, the paper there has rolled
// on round the cone over itself; rolled further, it stands nearer to lying flat on its back, higher and
// brighter: it is drawn after the other.
TEST(PageCurlTest, TheBacksTrianglesThatOverlapAreDrawnLowestFirst) {
    auto contains = [](const SDL_Vertex* t, SDL_FPoint p) {
        auto side = [&](SDL_FPoint a, SDL_FPoint b) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        const float d0 = side(t[0].position, t[1].position), d1 = side(t[1].position, t[2].position),
                    d2 = side(t[2].position, t[0].position);
        return (d0 > 0 && d1 > 0 && d2 > 0) || (d0 < 0 && d1 < 0 && d2 < 0);
    };
    int overlaps = 0;
    for (float turned : {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}) {
        SCOPED_TRACE(turned);
        PageCurlMesh mesh = PageCurl::build(W, H, turned);
        const size_t count = mesh.back.size() / 3;
        for (size_t a = 0; a < count; ++a) {
            const SDL_Vertex* t = &mesh.back[3 * a];
            const SDL_FPoint middle{(t[0].position.x + t[1].position.x + t[2].position.x) / 3,
                                    (t[0].position.y + t[1].position.y + t[2].position.y) / 3};
            for (size_t b = 0; b < count; ++b) {
                if (b == a || t->color.r == mesh.back[3 * b].color.r || !contains(&mesh.back[3 * b], middle))
                    continue;
                ++overlaps;
                ASSERT_EQ(t->color.r > mesh.back[3 * b].color.r, a > b)
                    << "at " << middle.x << ", " << middle.y;
            }
        }
    }
    EXPECT_GT(overlaps, 20) << "the paper rolls over itself";
}
