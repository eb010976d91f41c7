/*
 * Draws a frame: uploads finished pictures, works out the viewport, draws the scene or transition
 * inside it and paints the borders black. A plain scene is recorded into batches by walking its
 * nodes, then passed to a layer cache that holds the unchanged first ones as a picture; the rest
 * are replayed over a copy of that. Drawing goes through one painter that may hold geometry back,
 * so it is flushed before the clip or the kind of drawing changes. Transition textures live until
 * the first frame without a transition.
 */
#include "backend/sdl/SdlRenderer.h"

#include "backend/sdl/CopyState.h"

#include "base/Log.h"
#include "director/GLView.h"
#include "director/TransitionScene.h"
#include "scene/Scene.h"
#include "scene/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : _renderer(renderer), _painter(renderer), _sceneLayer(renderer, &_painter.scratch()),
      _turningLayer(renderer, &_painter.scratch()) {
    // Either layer may hold a picture drawn from the texture, so both are told and start over if
    // they used it.
    _painter.setTextureGoneListener([this](SDL_Texture* gone) {
        _sceneLayer.forget(gone);
        _turningLayer.forget(gone);
    });
    Texture2D::addDrawingRenderer();
}

SdlRenderer::~SdlRenderer() {
    Texture2D::removeDrawingRenderer();
    // The listener reaches into the layers, so it is taken off before members are destroyed and
    // their textures freed.
    _painter.setTextureGoneListener(nullptr);
    releaseTransitionTextures();
}

void SdlRenderer::releaseTransitionTextures() {
    // A page turned back in is drawn on from where the turn left it.
    if (_turningLayerHoldsIncoming) _sceneLayer.swap(_turningLayer);
    // Reset so that the swap happens once; after it, _turningLayer holds the old scene's picture,
    // which the release() below frees.
    _turningLayerHoldsIncoming = false;
    _turningLayerScene.reset();
    for (Snapshot* snapshot : {&_fadingOut, &_turningPage, &_veil}) {
        if (snapshot->texture) SDL_DestroyTexture(snapshot->texture);
        snapshot->texture = nullptr;
    }
    _turningLayer.release();
}

void SdlRenderer::drawFrame(Scene* scene, const GLView& view) {
    // Pictures decoded in the background are uploaded as they arrive (behind the splash's bar), so the
    // first frame that shows one does not pay for it.
    for (const RefPtr<Texture2D>& texture : Texture2D::takeFinishedDecodes())
        _painter.textures().get(texture.get());
    SDL_GetRendererOutputSize(_renderer, &_outputWidth, &_outputHeight);
    const Rect port = view.getViewPortRect();
    _designSize = view.getDesignResolutionSize();
    // The edges are rounded and then cut to the output: on a window 800 wide, a port from -10.4 to
    // 810.4 gives left 0 and width 800. A port wholly outside gives a size of 0, not a negative
    // one.
    int left = std::max(0, static_cast<int>(std::lround(port.getMinX())));
    int top = std::max(0, static_cast<int>(std::lround(port.getMinY())));
    int right = std::min(_outputWidth, static_cast<int>(std::lround(port.getMaxX())));
    int bottom = std::min(_outputHeight, static_cast<int>(std::lround(port.getMaxY())));
    _viewport = {left, top, std::max(0, right - left), std::max(0, bottom - top)};

    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
    // Design space (origin bottom left, y up) to window pixels (origin top left, y down).
    AffineTransform designToWindow{view.getScaleX(),
                                   0,
                                   0,
                                   -view.getScaleY(),
                                   port.getMinX(),
                                   port.getMinY() + _designSize.height * view.getScaleY()};
    SDL_RenderSetClipRect(_renderer, &_viewport);
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        drawTransition(transition, designToWindow);
    } else {
        // Comes before drawing, so a scene that has just been turned in finds its cached layer
        // already in _sceneLayer.
        releaseTransitionTextures();
        if (scene) drawLayered(_sceneLayer, scene, designToWindow, _viewport);
    }
    // Anything still pending must be drawn while the viewport clip holds; the borders lie outside
    // the viewport and need the clip gone.
    _painter.flush();
    SDL_RenderSetClipRect(_renderer, nullptr);
    drawBorders();
    _painter.endFrame();
}

void SdlRenderer::drawScene(Scene* scene, const AffineTransform& designToWindow) {
    if (auto* transition = dynamic_cast<TransitionScene*>(scene))
        return drawTransition(transition, designToWindow);
    visit(scene, designToWindow);
}

std::vector<GeometryBatch::Recorded> SdlRenderer::record(Scene* scene,
                                                         const AffineTransform& designToWindow) {
    return record(scene, designToWindow, _viewport);
}

// Earlier pending drawing is flushed first, so it stays underneath and out of the recording. A
// transition is not recorded: it is drawn at once and an empty list comes back, leaving the caller
// nothing to replay.
std::vector<GeometryBatch::Recorded> SdlRenderer::record(Scene* scene, const AffineTransform& designToWindow,
                                                         const SDL_Rect& region) {
    _painter.flush();
    if (dynamic_cast<TransitionScene*>(scene)) {
        drawScene(scene, designToWindow);
        return {};
    }
    _painter.startRecording(region);
    visit(scene, designToWindow);
    return _painter.finishRecording();
}

void SdlRenderer::drawLayered(SceneLayerCache& layer, Scene* scene, const AffineTransform& designToWindow,
                              const SDL_Rect& clip) {
    std::vector<GeometryBatch::Recorded> batches = record(scene, designToWindow, clip);
    // With 12 batches of which 9 are held, the copy stands for batches 0 to 8 and the loop replays
    // 9 to 11. An empty list makes the cache hold nothing, so no copy covers a transition that
    // record() has already drawn.
    size_t held = layer.update(batches, _viewport, clip);
    if (SDL_Texture* texture = layer.texture()) {
        setCopyState(texture, SDL_BLENDMODE_NONE);
        // The layer is as large as the output, so the same rectangle serves as source and
        // destination, with no scaling. Without blending, the copy replaces what was there, which
        // is why it must come before the replay.
        SDL_RenderCopy(_renderer, texture, &clip, &clip);
    }
    for (size_t i = held; i < batches.size(); ++i)
        _painter.replay(batches[i]);
    _painter.flush();
}

// Relies on the children being sorted by local z: with -2, -1, 0 and 3, the first two are drawn
// behind the node and the others over it. The shared index makes the second loop go on where the
// first stopped. An invisible node hides its whole branch. The node must not be null.
void SdlRenderer::visit(Node* node, const AffineTransform& parentToWindow) {
    if (!node->isVisible()) return;
    const AffineTransform toWindow = parentToWindow.concat(node->getNodeToParentTransform());
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        visit(children[i].get(), toWindow);
    _painter.paint(node, toWindow);
    for (; i < children.size(); ++i)
        visit(children[i].get(), toWindow);
}

// Whatever the scene drew outside the viewport is covered, so the borders stay black under any renderer.
void SdlRenderer::drawBorders() {
    const SDL_Color black{0, 0, 0, 255};
    const auto w = static_cast<float>(_outputWidth), h = static_cast<float>(_outputHeight);
    const auto x0 = static_cast<float>(_viewport.x), y0 = static_cast<float>(_viewport.y);
    const auto x1 = static_cast<float>(_viewport.x + _viewport.w),
               y1 = static_cast<float>(_viewport.y + _viewport.h);
    // The side strips take the full height, and the top and bottom ones just the width between
    // them, so none overlap. An 800 by 600 output with a 600 by 600 viewport at x 100 gets strips
    // 100 wide at x 0 and 700, and none above or below.
    if (x0 > 0) _painter.fillRect({0, 0, x0, h}, black);
    if (x1 < w) _painter.fillRect({x1, 0, w - x1, h}, black);
    if (y0 > 0) _painter.fillRect({x0, 0, x1 - x0, y0}, black);
    if (y1 < h) _painter.fillRect({x0, y1, x1 - x0, h - y1}, black);
    _painter.flush();
}

// Returns the snapshot's texture, made anew when the output size has changed; the snapshot keeps
// ownership. A reused texture still has its old contents. Null means the renderer has no targets
// or creation failed; after a failure the next call tries again.
SDL_Texture* SdlRenderer::sceneTarget(Snapshot& snapshot) {
    if (!SDL_RenderTargetSupported(_renderer)) return nullptr;
    int w = 0, h = 0;
    SDL_Texture*& target = snapshot.texture;
    if (target) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    if (target && w == _outputWidth && h == _outputHeight) return target;
    if (target) SDL_DestroyTexture(target);
    target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _outputWidth,
                               _outputHeight);
    if (!target) logWarn("renderer: no texture to draw a transition into: %s", SDL_GetError());
    return target;
}

// The caller owns the returned surface and must free it; null means it could not be made or read.
SDL_Surface* SdlRenderer::readPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) !=
        0) {
        logWarn("renderer: cannot read the frame back: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

} // namespace engine
