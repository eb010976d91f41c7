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
    void drawBorders();
    // A texture of the output's size to draw a scene into; null where the renderer has no targets.
    SDL_Texture* sceneTarget();
    // The scene drawn into that texture over black of the given alpha; null where there is none.
    SDL_Texture* drawIntoTarget(Scene* scene, const AffineTransform& designToWindow, uint8_t clearAlpha);

    SDL_Renderer* _renderer;
    NodePainter _painter;
    SDL_Texture* _target = nullptr;
    int _outputWidth = 0, _outputHeight = 0;
    SDL_Rect _viewport{};
    Size _designSize;
};

} // namespace engine
