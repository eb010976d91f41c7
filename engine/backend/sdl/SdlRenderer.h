#pragma once

#include "backend/sdl/NodePainter.h"
#include "backend/sdl/PageCurl.h"
#include "backend/sdl/SceneLayerCache.h"
#include "base/Geometry.h"
#include "base/Ref.h"

#include <SDL2/SDL.h>

namespace engine {

class GLView;
class Node;
class Scene;
class TransitionScene;

// Draws the running scene, or the look of the transition that runs, onto an SDL renderer: the design space
// through the view's resolution policy, black borders round it where the policy leaves some. The renderer
// is the caller's (a window's, or a software one on a surface) and outlives this object.
class SdlRenderer {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears, draws and leaves the result in the renderer's back buffer (the caller presents or reads it).
    void drawFrame(Scene* scene, const GLView& view);
    // The output as an RGBA32 surface that the caller frees; null (with a log line) when it cannot be read.
    SDL_Surface* readPixels() const;

    SDL_Renderer* sdl() const { return _renderer; }
    NodePainter& painter() { return _painter; }

  private:
    void drawScene(Scene* scene, const AffineTransform& designToWindow);
    // What the scene would draw, drawing nothing (a transition draws straight away and gives nothing);
    // what an opaque picture hides within the region (the viewport unless given) is left out.
    std::vector<GeometryBatch::Recorded> record(Scene* scene, const AffineTransform& designToWindow);
    std::vector<GeometryBatch::Recorded> record(Scene* scene, const AffineTransform& designToWindow,
                                                const SDL_Rect& region);
    // The scene within the clip, what stayed the same of it from the layer cache.
    void drawLayered(SceneLayerCache& layer, Scene* scene, const AffineTransform& designToWindow,
                     const SDL_Rect& clip);
    void visit(Node* node, const AffineTransform& parentToWindow);
    // The transition's look from its kind and progress (SdlRendererTransitions.cpp).
    void drawTransition(TransitionScene* transition, const AffineTransform& designToWindow);
    void drawTiledFadeOut(TransitionScene* transition, const AffineTransform& designToWindow);
    void drawPageCurl(TransitionScene* transition, const AffineTransform& designToWindow);
    void drawBorders();
    // The colour over the viewport at the colour's alpha.
    void drawVeil(SDL_Color color);
    // Outside transitions the textures that only they use go, as a phone frees its transition's buffers.
    void releaseTransitionTextures();

    // A scene drawn into a texture of the output's size.
    struct Snapshot {
        SDL_Texture* texture = nullptr;
    };
    // The snapshot's texture, made anew when the output's size has changed; null where the renderer has
    // no targets.
    SDL_Texture* sceneTarget(Snapshot& snapshot);
    // The scene drawn into that texture over black of the given alpha, within the region of the output;
    // null where there is no texture.
    SDL_Texture* drawIntoTarget(Snapshot& snapshot, Scene* scene, const AffineTransform& designToWindow,
                                uint8_t clearAlpha, const SDL_Rect& region);
    // The same over opaque black within the region: the layer's texture itself when it holds all of it.
    SDL_Texture* snapshotOf(Snapshot& snapshot, SceneLayerCache& layer, Scene* scene,
                            const AffineTransform& designToWindow, const SDL_Rect& region);

    SDL_Renderer* _renderer;
    NodePainter _painter;
    Snapshot _fadingOut, _turningPage, _veil;
    SDL_Color _veilColor{};
    // The running scene (or the page below a turning one, which becomes the running scene), and the turning
    // page.
    SceneLayerCache _sceneLayer, _turningLayer;
    // The turning page's mesh, its lists kept from frame to frame.
    PageCurlMesh _curl;
    // The scene the turning layer was last brought up to date with, and whether it is the incoming one,
    // which runs on from it once the transition is over.
    WeakPtr<Scene> _turningLayerScene;
    bool _turningLayerHoldsIncoming = false;
    int _outputWidth = 0, _outputHeight = 0;
    SDL_Rect _viewport{};
    Size _designSize;
};

} // namespace engine
