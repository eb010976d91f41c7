#include "backend/sdl/PageCurl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::PageCurl {
namespace {
constexpr float PI = std::numbers::pi_v<float>;
// The curl's line leans more at the start, when only the corner lifts, and stands almost upright at the end.
constexpr float START_LEAN = 0.62f, END_LEAN = 0.14f;
// The cone's radius, in page heights: its tip by the corner, growing towards the page's top.
constexpr float TIP_RADIUS = 0.05f, RADIUS_GROWTH = 0.12f;
// The paper's back: warm white, darker where it stands up steeply.
constexpr float BACK_R = 238, BACK_G = 232, BACK_B = 218;

struct Point {
    float x, y;
};

struct Bent {
    Point at;  // where it shows, seen from above
    float z;   // height over the page below
    float arc; // how far round the cone it has rolled, in radians (0 where it lies flat)
    bool flat;
};

float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

uint8_t shade(float channel, float light) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel * light, 0.f, 255.f)));
}

float signedArea(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

struct Curl {
    Point normal; // from the line towards the lifting corner
    Point along;  // along the line, towards the page's bottom
    Point line;   // a point of the line
    float height;

    float radius(Point p) const {
        float up = -dot({p.x - line.x, p.y - line.y}, along);
        return height * (TIP_RADIUS + RADIUS_GROWTH * std::max(0.f, up) / height);
    }

    Bent bend(Point p) const {
        float s = dot({p.x - line.x, p.y - line.y}, normal);
        if (s <= 0) return {p, 0, 0, true};
        float r = radius(p);
        float arc = s / r;
        Point foot{p.x - normal.x * s, p.y - normal.y * s};
        // Round the cone, then flat on its back over the page once it has rolled half a turn.
        float out = arc < PI ? r * std::sin(arc) : -(s - PI * r);
        float z = arc < PI ? r * (1 - std::cos(arc)) : 2 * r;
        return {{foot.x + normal.x * out, foot.y + normal.y * out}, z, std::min(arc, PI), false};
    }
};

Curl curlAt(float width, float height, float turned) {
    float lean = START_LEAN + (END_LEAN - START_LEAN) * turned;
    Curl curl{{std::cos(lean), std::sin(lean)}, {-std::sin(lean), std::cos(lean)}, {width, height}, height};
    // The line runs until even the widest part of the cone, and the paper rolled over beyond it, has left
    // the page: past the far corner by the cone's radius and by half its roll.
    float farthest = dot({width, height}, curl.normal);
    float widest = std::max(curl.radius({0, 0}), curl.radius({width, 0}));
    float travel = farthest + PI / 2 * widest + 2;
    // Slow to lift, slow to land, but never still.
    float eased = (turned + turned * turned * (3 - 2 * turned)) / 2;
    curl.line = {width - curl.normal.x * travel * eased, height - curl.normal.y * travel * eased};
    return curl;
}

// Grows the rectangle (empty when its width is negative) to hold the one from (x0, y0) to (x1, y1).
void include(SDL_FRect& box, float x0, float y0, float x1, float y1) {
    if (box.w < 0) {
        box = {x0, y0, x1 - x0, y1 - y0};
        return;
    }
    float right = std::max(box.x + box.w, x1), bottom = std::max(box.y + box.h, y1);
    box.x = std::min(box.x, x0);
    box.y = std::min(box.y, y0);
    box.w = right - box.x;
    box.h = bottom - box.y;
}

// Pushes a triangle's corners out a little from its middle: neighbours drawn by different calls, or meeting
// a merged run mid-edge, would otherwise leave pinholes between them.
void widen(std::array<SDL_Vertex, 3>& corners) {
    constexpr float OVERLAP = 0.75f;
    float cx = 0, cy = 0;
    for (const SDL_Vertex& v : corners) {
        cx += v.position.x / 3;
        cy += v.position.y / 3;
    }
    for (SDL_Vertex& v : corners) {
        float dx = v.position.x - cx, dy = v.position.y - cy;
        float length = std::hypot(dx, dy);
        if (length <= 0) continue;
        v.position.x += dx / length * OVERLAP;
        v.position.y += dy / length * OVERLAP;
    }
}

void addQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, const SDL_Vertex corners[4]) {
    int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners, corners + 4);
    for (int i : {0, 1, 2, 0, 2, 3})
        indices.push_back(first + i);
}
} // namespace

PageCurlMesh build(float width, float height, float turned) {
    PageCurlMesh mesh;
    build(width, height, turned, mesh);
    return mesh;
}

void build(float width, float height, float turned, PageCurlMesh& mesh) {
    mesh.clear();
    turned = std::clamp(turned, 0.f, 1.f);
    const Curl curl = curlAt(width, height, turned);
    // Whole pixels, so that the flat rows meet without a seam and copy unstretched.
    std::array<float, COLUMNS + 1> xs{};
    std::array<float, ROWS + 1> ys{};
    for (int i = 0; i <= COLUMNS; ++i)
        xs[i] = std::round(width * static_cast<float>(i) / COLUMNS);
    for (int j = 0; j <= ROWS; ++j)
        ys[j] = std::round(height * static_cast<float>(j) / ROWS);
    // Working room kept from turn to turn: a frame that allocates its mesh anew spends more on that than on
    // bending it.
    thread_local std::vector<Bent> grid;
    grid.clear();
    for (int j = 0; j <= ROWS; ++j)
        for (int i = 0; i <= COLUMNS; ++i)
            grid.push_back(curl.bend({xs[i], ys[j]}));
    auto bentAt = [&](int i, int j) -> const Bent& { return grid[j * (COLUMNS + 1) + i]; };
    auto uv = [&](int i, int j) { return SDL_FPoint{xs[i] / width, ys[j] / height}; };

    // The back's triangles, to be drawn lowest first: their height and place in mesh.back as first laid.
    thread_local std::vector<std::pair<float, int>> backs;
    backs.clear();
    thread_local std::vector<SDL_Vertex> backLaid;
    backLaid.clear();
    const SDL_Color white{255, 255, 255, 255};
    for (int j = 0; j < ROWS; ++j) {
        int flatRun = 0;
        while (flatRun < COLUMNS && bentAt(flatRun + 1, j).flat && bentAt(flatRun + 1, j + 1).flat)
            ++flatRun;
        if (flatRun > 0) {
            const SDL_Vertex row[4] = {{{xs[0], ys[j]}, white, uv(0, j)},
                                       {{xs[flatRun], ys[j]}, white, uv(flatRun, j)},
                                       {{xs[flatRun], ys[j + 1]}, white, uv(flatRun, j + 1)},
                                       {{xs[0], ys[j + 1]}, white, uv(0, j + 1)}};
            addQuad(mesh.flat, mesh.flatIndices, row);
            include(mesh.pictureUsed, xs[0], ys[j], xs[flatRun], ys[j + 1]);
        }
        // The rest goes cell by cell, even where the paper lies flat on its back again: the software
        // renderer walks a triangle's whole bounding box, so a long slanted strip costs many times its area.
        for (int i = flatRun; i < COLUMNS; ++i) {
            include(mesh.lifted, xs[i], ys[j], xs[i + 1], ys[j + 1]);
            const std::array<std::array<int, 2>, 4> quad{{{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}}};
            // Both halves of a quad get the same shade, or the roll would show a saw of light and dark.
            float quadArc = 0;
            for (auto [ci, cj] : quad)
                quadArc += bentAt(ci, cj).arc / 4;
            for (const auto& triangle : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
                std::array<SDL_Vertex, 3> corners{};
                Point was[3], now[3];
                float z = 0;
                for (int k = 0; k < 3; ++k) {
                    auto [ci, cj] = quad[triangle[k]];
                    const Bent& b = bentAt(ci, cj);
                    was[k] = {xs[ci], ys[cj]};
                    now[k] = b.at;
                    z += b.z / 3;
                    corners[k] = {{b.at.x, b.at.y}, {}, uv(ci, cj)};
                }
                // Paper rolled beyond the page's edges is not seen.
                auto allBeyond = [&](auto past) { return past(now[0]) && past(now[1]) && past(now[2]); };
                if (allBeyond([](Point q) { return q.x < 0; }) ||
                    allBeyond([&](Point q) { return q.x > width; }) ||
                    allBeyond([](Point q) { return q.y < 0; }) ||
                    allBeyond([&](Point q) { return q.y > height; }))
                    continue;
                // Rolled past upright, the triangle turns over: its back is what shows.
                bool facingUp = signedArea(now[0], now[1], now[2]) * signedArea(was[0], was[1], was[2]) > 0;
                widen(corners);
                if (facingUp) {
                    // The picture darkens as it tilts away from the light above; one shade a triangle keeps
                    // the software renderer off its per-pixel blend of corner colours.
                    uint8_t light = shade(255, 0.55f + 0.45f * std::cos(std::min(quadArc, PI / 2)));
                    for (SDL_Vertex& corner : corners)
                        corner.color = {light, light, light, 255};
                    int first = static_cast<int>(mesh.lifting.size());
                    mesh.lifting.insert(mesh.lifting.end(), corners.begin(), corners.end());
                    for (int k = 0; k < 3; ++k) {
                        mesh.liftingIndices.push_back(first + k);
                        include(mesh.pictureUsed, was[k].x, was[k].y, was[k].x, was[k].y);
                    }
                    continue;
                }
                // One colour for the whole triangle keeps the software renderer on its plain fill.
                float light = 0.5f + 0.5f * std::abs(std::cos(quadArc));
                SDL_Color paper{shade(BACK_R, light), shade(BACK_G, light), shade(BACK_B, light), 255};
                for (SDL_Vertex& corner : corners)
                    corner.color = paper;
                backs.emplace_back(z, static_cast<int>(backLaid.size()));
                backLaid.insert(backLaid.end(), corners.begin(), corners.end());
            }
        }
    }
    // Equal heights keep the order they were laid in.
    std::sort(backs.begin(), backs.end());
    for (auto [z, laid] : backs) {
        int first = static_cast<int>(mesh.back.size());
        mesh.back.insert(mesh.back.end(), backLaid.begin() + laid, backLaid.begin() + laid + 3);
        for (int k = 0; k < 3; ++k)
            mesh.backIndices.push_back(first + k);
    }
}

} // namespace engine::PageCurl

namespace engine {

void PageCurlMesh::clear() {
    for (auto* vertices : {&flat, &lifting, &back})
        vertices->clear();
    for (auto* indices : {&flatIndices, &liftingIndices, &backIndices})
        indices->clear();
    lifted = {0, 0, -1, 0};
    pictureUsed = {0, 0, -1, 0};
}

} // namespace engine
