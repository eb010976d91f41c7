// The looks of the scene transitions, drawn from the transition's kind and progress only, so that the
// same frame always looks the same.
#include "backend/sdl/SdlRenderer.h"

#include "director/TransitionScene.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// The tiled fade-outs cut the screen into this many rows of square-ish tiles.
constexpr int TILE_ROWS = 12;
// Share of the transition over which one tile shrinks away; the wave takes the rest to cross the screen.
constexpr float TILE_SHRINK = 0.3f;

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
    const SDL_FRect whole{static_cast<float>(_viewport.x), static_cast<float>(_viewport.y),
                          static_cast<float>(_viewport.w), static_cast<float>(_viewport.h)};
    auto draw = [&](Scene* scene, const AffineTransform& extra) {
        if (scene) drawScene(scene, designToWindow.concat(extra));
    };

    switch (transition->kind()) {
    case TransitionScene::Kind::FADE: {
        // Out to the colour in the first half, from the colour to the new scene in the second.
        const Color3B& c = transition->getColor();
        bool firstHalf = p < 0.5 && out;
        draw(firstHalf ? out : in, AffineTransform::IDENTITY);
        _painter.fillRect(whole, {c.r, c.g, c.b, alphaOf(firstHalf ? p * 2 : (1 - p) * 2)});
        break;
    }
    case TransitionScene::Kind::PAGE_TURN: {
        // The page folds towards the spine on the left, darkening as it turns; backwards it unfolds.
        bool backwards = transition->isBackwards();
        Scene* below = backwards ? out : in;
        Scene* turning = backwards ? in : out;
        float shown = static_cast<float>(backwards ? p : 1 - p);
        // The page is drawn flat once and its picture squeezed: far cheaper than squeezing each sprite. A
        // page is opaque, as the paper it stands for: what it leaves uncovered is black.
        SDL_Texture* target = turning && shown > 0 ? drawIntoTarget(turning, designToWindow, 255) : nullptr;
        draw(below, AffineTransform::IDENTITY);
        if (shown > 0) {
            SDL_FRect page{whole.x, whole.y, whole.w * shown, whole.h};
            if (target) {
                _painter.flush();
                SDL_Rect source{_viewport.x, _viewport.y, _viewport.w, _viewport.h};
                SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
                SDL_RenderCopyF(_renderer, target, &source, &page);
            } else {
                draw(turning, scaledFromLeft(shown));
            }
            _painter.fillRect(page, {0, 0, 0, alphaOf((1 - shown) * 0.5)});
        }
        break;
    }
    case TransitionScene::Kind::FADE_DOWN:
    case TransitionScene::Kind::FADE_UP:
    case TransitionScene::Kind::FADE_BOTTOM_LEFT:
        drawTiledFadeOut(transition, designToWindow);
        break;
    case TransitionScene::Kind::MOVE_IN_TOP: {
        // Slides down from above the screen and slows as it lands.
        float remaining = static_cast<float>((1 - p) * (1 - p));
        draw(out, AffineTransform::IDENTITY);
        draw(in, moved(0, _designSize.height * remaining));
        break;
    }
    }
}

SDL_Texture* SdlRenderer::drawIntoTarget(Scene* scene, const AffineTransform& designToWindow,
                                         uint8_t clearAlpha) {
    SDL_Texture* target = sceneTarget();
    if (!target) return nullptr;
    _painter.flush();
    SDL_SetRenderTarget(_renderer, target);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, clearAlpha);
    SDL_RenderClear(_renderer);
    drawScene(scene, designToWindow);
    _painter.flush();
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, &_viewport);
    return target;
}

void SdlRenderer::drawTiledFadeOut(TransitionScene* transition, const AffineTransform& designToWindow) {
    Scene* in = transition->getInScene();
    Scene* out = transition->getOutScene();
    const auto p = static_cast<float>(transition->progress());
    SDL_Texture* target = out ? drawIntoTarget(out, designToWindow, 0) : nullptr;
    if (in) drawScene(in, designToWindow);
    _painter.flush();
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
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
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
