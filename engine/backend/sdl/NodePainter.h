#pragma once

#include "backend/sdl/GeometryBatch.h"
#include "backend/sdl/LabelTextCache.h"
#include "backend/sdl/StretchScratch.h"
#include "backend/sdl/TextureUploadCache.h"
#include "backend/sdl/WebViewTextures.h"
#include "base/Geometry.h"

namespace engine {

class DrawNode;
class Label;
class LayerColor;
class LayerGradient;
class Node;
class ParticleSystem;
class ProgressTimer;
class Sprite;
class Texture2D;
class WebView;

// Draws one node of any engine type, without its children, through a transform from its own space (origin
// bottom left, y up) to window pixels. Colour and opacity are the node's displayed ones, so cascading and
// tints come through as vertex colours.
class NodePainter {
  public:
    explicit NodePainter(SDL_Renderer* renderer);

    void paint(Node* node, const AffineTransform& toWindow);
    // Sends what is batched; call before changing the render target, clip or anything drawn around it.
    void flush() { _batch.flush(); }
    // Once a frame, after drawing: frees what belongs to nodes and pictures that are gone.
    void endFrame();
    // A rectangle in one colour, in window pixels (transition looks, borders).
    void fillRect(const SDL_FRect& rect, SDL_Color color);

    // Paints that follow draw nothing until finishRecording(), which gives what they would have drawn, to
    // be drawn later with replay(). Equal hashes mean equal pixels; a web view's page changes under its
    // texture, so from a paint of one on nothing matches.
    // An opaque picture that covers the whole region (in window pixels) hides what came before it, so
    // the recording starts again from it.
    void startRecording(const SDL_Rect& region);
    std::vector<GeometryBatch::Recorded> finishRecording();
    void replay(const GeometryBatch::Recorded& recorded) { _batch.add(recorded); }
    // Told of each picture or text texture freed, before its address can be taken again.
    void setTextureGoneListener(const std::function<void(SDL_Texture*)>& listener);

    TextureUploadCache& textures() { return _textures; }
    LabelTextCache& labels() { return _labels; }
    StretchScratch& scratch() { return _scratch; }
    size_t drawCalls() const { return _batch.callsMade(); }

  private:
    // A picture quad; one read from a quarter-turned atlas frame goes as four triangles round its centre,
    // since SDL's software renderer copies two-triangle rectangles as unturned blits.
    void addPictureQuad(Texture2D* picture, SDL_Texture* texture, const SDL_FPoint points[4],
                        const SDL_FPoint uvs[4], SDL_Color color, bool turned);
    // A plain copy where every texel the quad reads is opaque and it is drawn at full opacity: the same
    // pixels as blending, for much less work.
    SDL_BlendMode pictureBlend(Texture2D* picture, const SDL_FPoint points[4], const SDL_FPoint uvs[4],
                               SDL_Color color, bool turned) const;
    void paintSprite(Sprite* sprite, const AffineTransform& toWindow);
    void paintLabel(Label* label, const AffineTransform& toWindow);
    void paintLayerColor(LayerColor* layer, const AffineTransform& toWindow);
    void paintLayerGradient(LayerGradient* layer, const AffineTransform& toWindow);
    void paintProgressTimer(ProgressTimer* timer, const AffineTransform& toWindow);
    void paintDrawNode(DrawNode* node, const AffineTransform& toWindow);
    void paintParticles(ParticleSystem* particles, const AffineTransform& toWindow);
    void paintWebView(WebView* view, const AffineTransform& toWindow);

    SDL_Renderer* _renderer;
    StretchScratch _scratch;
    GeometryBatch _batch;
    TextureUploadCache _textures;
    LabelTextCache _labels;
    WebViewTextures _webViews;
    bool _recording = false;
    SDL_Rect _region{};
};

} // namespace engine
