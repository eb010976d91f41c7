// The looks of the scene transitions, drawn from the transition's kind and progress only, so that the
// same frame always looks the same.
#include "backend/sdl/SdlRenderer.h"

#include "backend/sdl/CopyState.h"
#include "backend/sdl/PageCurl.h"
#include "backend/sdl/ScenePreparation.h"
#include "director/TransitionScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {
// The tiled fade-outs cut the screen into this many rows of square-ish tiles.
constexpr int TILE_ROWS = 12;
// Share of the transition over which one tile shrinks away; the wave takes the rest to cross the screen.
constexpr float TILE_SHRINK = 0.3f;
// Rows of the veil's strip, laid down the viewport.
constexpr int VEIL_ROWS = 16;

AffineTransform scaledFromLeft(float scaleX) {
    return AffineTransform{scaleX, 0, 0, 1, 0, 0};
}
AffineTransform moved(float dx, float dy) {
    return AffineTransform{1, 0, 0, 1, dx, dy};
}

uint8_t alphaOf(double unit) {
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}
} // namespace

void SdlRenderer::drawTransition(TransitionScene* transition, const AffineTransform& designToWindow) {
    Scene* in = transition->getInScene();
    Scene* out = transition->getOutScene();
    const double p = transition->progress();
    auto draw = [&](Scene* scene, const AffineTransform& extra) {
        if (scene) drawScene(scene, designToWindow.concat(extra));
    };

    switch (transition->kind()) {
    case TransitionScene::Kind::FADE: {
        // Out to the colour in the first half, from the colour to the new scene in the second.
        const Color3B& c = transition->getColor();
        bool firstHalf = p < 0.5 && out;
        if (Scene* shown = firstHalf ? out : in) drawLayered(_sceneLayer, shown, designToWindow, _viewport);
        drawVeil({c.r, c.g, c.b, alphaOf(firstHalf ? p * 2 : (1 - p) * 2)});
        if (firstHalf) prepareNextPiece(in, _painter);
        break;
    }
    case TransitionScene::Kind::PAGE_TURN:
        drawPageCurl(transition, designToWindow);
        break;
    case TransitionScene::Kind::FADE_DOWN:
    case TransitionScene::Kind::FADE_UP:
    case TransitionScene::Kind::FADE_BOTTOM_LEFT:
        drawTiledFadeOut(transition, designToWindow);
        break;
    case TransitionScene::Kind::MOVE_IN_TOP: {
        // Slides down from above the screen and slows as it lands.
        float remaining = static_cast<float>((1 - p) * (1 - p));
        if (out) drawLayered(_sceneLayer, out, designToWindow, _viewport);
        draw(in, moved(0, _designSize.height * remaining));
        break;
    }
    }
}

void SdlRenderer::drawVeil(SDL_Color color) {
    if (color.a == 0) return;
    _painter.flush();
    const int width = std::max(1, _viewport.w), rows = std::clamp(_viewport.h, 1, VEIL_ROWS);
    int w = 0, h = 0;
    if (_veil.texture) SDL_QueryTexture(_veil.texture, nullptr, nullptr, &w, &h);
    bool sameColour =
        _veil.texture && _veilColor.r == color.r && _veilColor.g == color.g && _veilColor.b == color.b;
    if (!sameColour || w != width || h != rows) {
        if (_veil.texture) SDL_DestroyTexture(_veil.texture);
        // Without an alpha channel of its own, a picture laid over with one alpha for all its pixels takes
        // the software renderer's quick blend; a filled rectangle takes a slow one on this pixel format.
        // A strip laid row after row blends the same pixels and costs next to nothing to make.
        _veil.texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STATIC, width, rows);
        if (_veil.texture) {
            std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(rows),
                                         static_cast<uint32_t>(color.b) << 16 |
                                             static_cast<uint32_t>(color.g) << 8 | color.r);
            SDL_UpdateTexture(_veil.texture, nullptr, pixels.data(), width * 4);
            _veilColor = color;
        }
    }
    if (!_veil.texture) {
        const SDL_FRect whole{static_cast<float>(_viewport.x), static_cast<float>(_viewport.y),
                              static_cast<float>(_viewport.w), static_cast<float>(_viewport.h)};
        _painter.fillRect(whole, color);
        return;
    }
    // Fully opaque, blending gives the colour itself, and the software renderer's blend of a picture
    // without alpha at full alpha is a slow one: a plain copy gives the same pixels.
    setCopyState(_veil.texture, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
                 {255, 255, 255, color.a});
    for (int y = 0; y < _viewport.h; y += rows) {
        const SDL_Rect source{0, 0, width, std::min(rows, _viewport.h - y)};
        const SDL_Rect strip{_viewport.x, _viewport.y + y, width, source.h};
        SDL_RenderCopy(_renderer, _veil.texture, &source, &strip);
    }
}

SDL_Texture* SdlRenderer::drawIntoTarget(Snapshot& snapshot, Scene* scene,
                                         const AffineTransform& designToWindow, uint8_t clearAlpha,
                                         const SDL_Rect& region) {
    SDL_Texture* target = sceneTarget(snapshot);
    if (!target) return nullptr;
    _painter.flush();
    SDL_SetRenderTarget(_renderer, target);
    SDL_RenderSetClipRect(_renderer, &region);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, clearAlpha);
    SDL_RenderClear(_renderer);
    drawScene(scene, designToWindow);
    _painter.flush();
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, &_viewport);
    return target;
}

SDL_Texture* SdlRenderer::snapshotOf(Snapshot& snapshot, SceneLayerCache& layer, Scene* scene,
                                     const AffineTransform& designToWindow, const SDL_Rect& region) {
    std::vector<GeometryBatch::Recorded> batches = record(scene, designToWindow);
    size_t held = layer.update(batches, _viewport, _viewport);
    if (held == batches.size() && layer.texture()) return layer.texture();
    SDL_Texture* target = sceneTarget(snapshot);
    if (!target) return nullptr;
    SDL_SetRenderTarget(_renderer, target);
    SDL_RenderSetClipRect(_renderer, &region);
    if (SDL_Texture* texture = layer.texture()) {
        setCopyState(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer, texture, &region, &region);
    } else {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    for (size_t i = held; i < batches.size(); ++i)
        _painter.replay(batches[i]);
    _painter.flush();
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, &_viewport);
    return target;
}

namespace {
// The page-space box in output pixels, whole pixels round it, inside the viewport.
SDL_Rect outputBox(const SDL_FRect& box, const SDL_Rect& viewport) {
    if (box.w < 0) return {viewport.x, viewport.y, 0, 0};
    SDL_Rect wide{viewport.x + static_cast<int>(std::floor(box.x)) - 1,
                  viewport.y + static_cast<int>(std::floor(box.y)) - 1,
                  static_cast<int>(std::ceil(box.w)) + 2, static_cast<int>(std::ceil(box.h)) + 2};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&wide, &viewport, &inside)) return {viewport.x, viewport.y, 0, 0};
    return inside;
}
} // namespace

void SdlRenderer::drawPageCurl(TransitionScene* transition, const AffineTransform& designToWindow) {
    // Forwards the old page rolls away over the new one; backwards the new page rolls back over the old.
    bool backwards = transition->isBackwards();
    Scene* below = backwards ? transition->getOutScene() : transition->getInScene();
    Scene* turning = backwards ? transition->getInScene() : transition->getOutScene();
    const auto p = static_cast<float>(transition->progress());
    const float turned = backwards ? 1 - p : p;
    const SDL_FRect whole{static_cast<float>(_viewport.x), static_cast<float>(_viewport.y),
                          static_cast<float>(_viewport.w), static_cast<float>(_viewport.h)};
    if (!turning || turned >= 1) {
        if (below) drawScene(below, designToWindow);
        return;
    }
    if (_turningLayerScene.get() != turning) {
        // Forwards, the page that turns is the one that ran until now: what its layer kept goes with it.
        if (!backwards) _sceneLayer.swap(_turningLayer);
        _turningLayerScene = turning;
    }
    _turningLayerHoldsIncoming = backwards;
    PageCurlMesh& mesh = _curl;
    PageCurl::build(whole.w, whole.h, turned, mesh);
    // Each page is drawn only where it can show: the one below where the paper has lifted, the turning one
    // where its picture is still used, and that only when it would look different from the last frame.
    SDL_Texture* page = snapshotOf(_turningPage, _turningLayer, turning, designToWindow,
                                   outputBox(mesh.pictureUsed, _viewport));
    if (below && mesh.lifted.w >= 0) {
        const SDL_Rect uncovered = outputBox(mesh.lifted, _viewport);
        SDL_RenderSetClipRect(_renderer, &uncovered);
        drawLayered(_sceneLayer, below, designToWindow, uncovered);
        SDL_RenderSetClipRect(_renderer, &_viewport);
    } else if (!backwards) {
        prepareNextPiece(below, _painter);
    }
    if (!page) {
        // No texture to bend: the page folds flat towards the spine on the left instead.
        if (below) drawScene(below, designToWindow);
        float shown = 1 - turned;
        drawScene(turning, designToWindow.concat(scaledFromLeft(shown)));
        _painter.fillRect({whole.x, whole.y, whole.w * shown, whole.h}, {0, 0, 0, alphaOf(turned * 0.5)});
        return;
    }
    const auto outW = static_cast<float>(_outputWidth), outH = static_cast<float>(_outputHeight);
    auto place = [&](std::vector<SDL_Vertex>& vertices) {
        for (SDL_Vertex& v : vertices) {
            v.position.x += whole.x;
            v.position.y += whole.y;
            v.tex_coord = {(whole.x + v.tex_coord.x * whole.w) / outW,
                           (whole.y + v.tex_coord.y * whole.h) / outH};
        }
    };
    place(mesh.flat);
    place(mesh.lifting);
    place(mesh.back);
    // A page is opaque, as the paper it stands for.
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    auto drawPart = [&](SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                        const std::vector<int>& indices) {
        if (!indices.empty())
            SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
    };
    drawPart(page, mesh.flat, mesh.flatIndices);
    drawPart(page, mesh.lifting, mesh.liftingIndices);
    drawPart(nullptr, mesh.back, mesh.backIndices);
}

void SdlRenderer::drawTiledFadeOut(TransitionScene* transition, const AffineTransform& designToWindow) {
    Scene* in = transition->getInScene();
    Scene* out = transition->getOutScene();
    const auto p = static_cast<float>(transition->progress());
    SDL_Texture* target = out ? drawIntoTarget(_fadingOut, out, designToWindow, 0, _viewport) : nullptr;
    if (in) drawLayered(_sceneLayer, in, designToWindow, _viewport);
    if (!target) {
        // No texture to cut into tiles: the old scene stays whole until halfway.
        if (out && p < 0.5f) drawScene(out, designToWindow);
        return;
    }
    const int rows = TILE_ROWS;
    const int cols = std::max(
        1, static_cast<int>(std::lround(rows * static_cast<float>(_viewport.w) / std::max(1, _viewport.h))));
    const float tileW = static_cast<float>(_viewport.w) / static_cast<float>(cols);
    const float tileH = static_cast<float>(_viewport.h) / static_cast<float>(rows);
    const auto kind = transition->kind();
    setCopyState(target, SDL_BLENDMODE_BLEND);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // 0 for the tiles that go first, 1 for the last ones (row 0 is the top of the screen).
            float fromTop = static_cast<float>(row) / static_cast<float>(rows - 1);
            float fromRight = static_cast<float>(cols - 1 - col) / static_cast<float>(std::max(1, cols - 1));
            float order = kind == TransitionScene::Kind::FADE_DOWN ? fromTop
                          : kind == TransitionScene::Kind::FADE_UP ? 1 - fromTop
                                                                   : (fromTop + fromRight) / 2;
            float start = order * (1 - TILE_SHRINK);
            float scale = 1 - std::clamp((p - start) / TILE_SHRINK, 0.f, 1.f);
            if (scale <= 0) continue;
            SDL_Rect source{_viewport.x + static_cast<int>(std::lround(col * tileW)),
                            _viewport.y + static_cast<int>(std::lround(row * tileH)),
                            static_cast<int>(std::lround((col + 1) * tileW)) -
                                static_cast<int>(std::lround(col * tileW)),
                            static_cast<int>(std::lround((row + 1) * tileH)) -
                                static_cast<int>(std::lround(row * tileH))};
            float w = static_cast<float>(source.w) * scale, h = static_cast<float>(source.h) * scale;
            SDL_FRect dest{static_cast<float>(source.x) + (static_cast<float>(source.w) - w) / 2,
                           static_cast<float>(source.y) + (static_cast<float>(source.h) - h) / 2, w, h};
            SDL_RenderCopyF(_renderer, target, &source, &dest);
        }
    }
}

} // namespace engine
