/*
 * Gathers quads and fans into one vertex and index list, which goes out when the texture or blend
 * changes or on flush(). Outside a recording, flush() draws: untextured geometry as triangles,
 * textured geometry through a pass that picks out quads to draw as copies. During a recording each
 * quad or fan is flushed at once into a list, with a running hash of its texture address, blend,
 * vertices and indices; add() queues such an entry again later. Textures are held as bare
 * pointers, so they must live until the flush.
 */
#include "backend/sdl/GeometryBatch.h"

#include "backend/sdl/QuadCopy.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {
// FNV-1a, 64 bits.
uint64_t mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}
} // namespace

void GeometryBatch::startRecording() {
    // Recording is not on yet, so what was queued before is drawn and not kept.
    flush();
    _recording = true;
    _recorded.clear();
    _hash = 14695981039346656037ull;
}

std::vector<GeometryBatch::Recorded> GeometryBatch::finishRecording() {
    flush();
    _recording = false;
    return std::move(_recorded);
}

void GeometryBatch::breakMatch() {
    if (!_recording) return;
    flush();
    // The count is not reset by a new recording, so each break mixes in a number this batch has
    // not used before.
    ++_unmatched;
    _hash = mix(_hash, &_unmatched, sizeof _unmatched);
}

void GeometryBatch::add(const Recorded& recorded) {
    begin(recorded.texture, recorded.blend);
    int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), recorded.vertices.begin(), recorded.vertices.end());
    // Recorded indices count from 0, as each entry was flushed on its own; after 8 queued
    // vertices, 0 1 2 becomes 8 9 10.
    for (int index : recorded.indices)
        _indices.push_back(first + index);
}

void GeometryBatch::begin(SDL_Texture* texture, SDL_BlendMode blend) {
    if (_vertices.empty() || (texture == _texture && blend == _blend)) {
        _texture = texture;
        _blend = blend;
        return;
    }
    flush();
    _texture = texture;
    _blend = blend;
}

void GeometryBatch::addQuad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint corners[4],
                            const SDL_FPoint uvs[4], SDL_Color color) {
    const SDL_Color colors[4] = {color, color, color, color};
    addQuad(texture, blend, corners, uvs, colors);
}

void GeometryBatch::addQuad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint corners[4],
                            const SDL_FPoint uvs[4], const SDL_Color colors[4]) {
    begin(texture, blend);
    int first = static_cast<int>(_vertices.size());
    for (int i = 0; i < 4; ++i)
        _vertices.push_back(SDL_Vertex{corners[i], colors[i], uvs[i]});
    // Two triangles sharing the diagonal from corner 0 to corner 2; drawWithCopies() recognises
    // quads by this very index order.
    for (int i : {0, 1, 2, 0, 2, 3})
        _indices.push_back(first + i);
    if (_recording) flush();
}

void GeometryBatch::addFan(SDL_Texture* texture, SDL_BlendMode blend,
                           const std::vector<SDL_Vertex>& vertices) {
    if (vertices.size() < 3) return;
    begin(texture, blend);
    int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // n vertices give n - 2 triangles: five make 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        _indices.push_back(first);
        _indices.push_back(first + i);
        _indices.push_back(first + i + 1);
    }
    if (_recording) flush();
}

void GeometryBatch::flush() {
    if (_vertices.empty()) return;
    if (_recording) {
        _hash = mix(_hash, &_texture, sizeof _texture);
        _hash = mix(_hash, &_blend, sizeof _blend);
        _hash = mix(_hash, _vertices.data(), _vertices.size() * sizeof(SDL_Vertex));
        _hash = mix(_hash, _indices.data(), _indices.size() * sizeof(int));
        _recorded.push_back({_texture, _blend, std::move(_vertices), std::move(_indices), _hash});
        _vertices.clear();
        _indices.clear();
        return;
    }
    if (_texture)
        drawWithCopies();
    else
        drawTriangles(_indices);
    _vertices.clear();
    _indices.clear();
}

void GeometryBatch::drawTriangles(const std::vector<int>& indices) {
    if (indices.empty()) return;
    if (_texture)
        SDL_SetTextureBlendMode(_texture, _blend);
    else
        SDL_SetRenderDrawBlendMode(_renderer, _blend);
    // The whole vertex list goes along even for a subset of the indices, so these need no
    // renumbering.
    SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    ++_calls;
}

void GeometryBatch::drawWithCopies() {
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(_texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // Quads that SDL's own rectangle path draws fast stay triangles, gathered into one call until a copy
    // has to go between them, so that the drawing order holds.
    std::vector<int> triangles;
    triangles.reserve(_indices.size());
    const size_t count = _indices.size();
    for (size_t i = 0; i < count;) {
        const int a = _indices[i];
        // Matches the order addQuad() writes, such as 4 5 6 4 6 7. The first two triangles of a
        // fan match too, so QuadCopy::of() can be handed those as well.
        bool quad = i + 6 <= count && _indices[i + 1] == a + 1 && _indices[i + 2] == a + 2 &&
                    _indices[i + 3] == a && _indices[i + 4] == a + 2 && _indices[i + 5] == a + 3;
        if (!quad) {
            triangles.insert(triangles.end(), _indices.begin() + static_cast<long>(i),
                             _indices.begin() + static_cast<long>(std::min(i + 3, count)));
            i += 3;
            continue;
        }
        std::optional<QuadCopy> copy =
            QuadCopy::of(&_vertices[static_cast<size_t>(a)], textureWidth, textureHeight);
        if (copy && !copy->plain()) {
            // What was gathered lies under this copy and has to be drawn first. If the copy then
            // fails, the list is already empty and the quad starts it anew as triangles.
            drawTriangles(triangles);
            triangles.clear();
            if (copy->draw(_renderer, _texture, _blend, _scratch)) {
                ++_calls;
                i += 6;
                continue;
            }
        }
        triangles.insert(triangles.end(), _indices.begin() + static_cast<long>(i),
                         _indices.begin() + static_cast<long>(i + 6));
        i += 6;
    }
    drawTriangles(triangles);
}

} // namespace engine
