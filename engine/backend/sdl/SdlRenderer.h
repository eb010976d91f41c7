#pragma once

#include "backend/sdl/NodePainter.h"
#include "base/Geometry.h"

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
    void visit(Node* node, const AffineTransform& parentToWindow);
    // The transition's look from its kind and progress (SdlRendererTransitions.cpp).
    void drawTransition(TransitionScene* transition, const AffineTransform& designToWindow);
    void drawTiledFadeOut(TransitionScene* transition, const AffineTransform& designToWindow);
    void drawPageCurl(TransitionScene* transition, const AffineTransform& designToWindow);
    void drawBorders();

    // A scene drawn into a texture of the output's size, and what told that drawing apart from others.
    struct Snapshot {
        SDL_Texture* texture = nullptr;
        uint64_t fingerprint = 0;
        bool drawn = false;
        SDL_Rect region{}; // the part of the output drawn
    };
    // The snapshot's texture, made anew when the output's size has changed; null where the renderer has
    // no targets.
    SDL_Texture* sceneTarget(Snapshot& snapshot);
    // The scene drawn into that texture over black of the given alpha, within the region of the output;
    // null where there is no texture.
    SDL_Texture* drawIntoTarget(Snapshot& snapshot, Scene* scene, const AffineTransform& designToWindow,
                                uint8_t clearAlpha, const SDL_Rect& region);
    // The same over opaque black, drawn again only when the scene would draw something else than the last
    // time or the region reaches beyond what was drawn.
    SDL_Texture* snapshotOf(Snapshot& snapshot, Scene* scene, const AffineTransform& designToWindow,
                            const SDL_Rect& region);

    SDL_Renderer* _renderer;
    NodePainter _painter;
    Snapshot _fadingOut, _turningPage;
    int _outputWidth = 0, _outputHeight = 0;
    SDL_Rect _viewport{};
    Size _designSize;
};

} // namespace engine
