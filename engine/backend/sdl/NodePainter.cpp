/*
 * Turns scene nodes into quads and fans in window pixels and queues them in one batch, in painting
 * order. paint() picks the method for the node's type, which builds corners in the node's own
 * space, maps them with the given transform and adds the displayed colour and any cached texture.
 * endFrame() flushes the batch, then lets the caches free what they no longer need. During a
 * recording the batch keeps the geometry instead of drawing it, and an opaque picture over the
 * whole region discards what was recorded beneath it.
 */
#include "backend/sdl/NodePainter.h"

#include "backend/sdl/ShapeGeometry.h"
#include "backend/sdl/SpriteQuad.h"
#include "platform/WebView.h"
#include "scene/DrawNode.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/ParticleSystem.h"
#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"
#include "scene/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
SDL_FPoint toPoint(const AffineTransform& m, Vec2 p) {
    Vec2 q = m.apply(p);
    return {q.x, q.y};
}

// Clamping comes first because a value outside 0 to 1 would not fit the byte; 0.5 gives 127.5,
// which rounds to 128.
uint8_t toByte(float unit) {
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.f, 1.f) * 255));
}

// Displayed colour and opacity of the node, as one vertex colour.
SDL_Color displayedColor(const Node& node) {
    const Color3B& c = node.getDisplayedColor();
    return {c.r, c.g, c.b, node.getDisplayedOpacity()};
}

// A colour of the node's own (a gradient end, a shape, a particle) under the node's displayed look.
SDL_Color tinted(const Color4F& own, const Node& node) {
    // The node's own colour runs from 0 to 1 and the displayed one from 0 to 255, hence the
    // division: 0.5 under 128 comes to 64.
    const Color3B& c = node.getDisplayedColor();
    return {toByte(own.r * c.r / 255.f), toByte(own.g * c.g / 255.f), toByte(own.b * c.b / 255.f),
            toByte(own.a * node.getDisplayedOpacity() / 255.f)};
}

// Corners of a node-space rectangle in the order the batch expects: top left, top right, bottom right,
// bottom left.
void rectCorners(const Rect& r, Vec2 out[4]) {
    out[0] = {r.getMinX(), r.getMaxY()};
    out[1] = {r.getMaxX(), r.getMaxY()};
    out[2] = {r.getMaxX(), r.getMinY()};
    out[3] = {r.getMinX(), r.getMinY()};
}

// Whether the first edge of the quad runs along x and the next along y.
bool edgesAlongAxes(const SDL_FPoint p[4]) {
    // The comparison is exact, so the slightest turn counts as turned.
    return p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
}

// Whether the quad's edges run along x and y on screen and in the texture alike, as a rectangle the
// renderers copy texel for texel, reading only the texels under its corners.
bool unturnedRectangle(const SDL_FPoint p[4], const SDL_FPoint uv[4]) {
    return edgesAlongAxes(p) && edgesAlongAxes(uv);
}

// The texels a quad reads, with a margin all round where it is drawn as triangles, which may read one
// past an edge.
SDL_Rect texelsRead(const SDL_FPoint uvs[4], const Texture2D& picture, int margin) {
    // Rounds outwards, so partly read texels count, and sorts the coordinates, so a mirrored quad
    // works too. For u from 0.25 to 0.5 in a picture 64 wide, x runs from 16 to 32; a margin of 1
    // makes it 15 to 33.
    const auto w = static_cast<float>(picture.getPixelsWide()),
               h = static_cast<float>(picture.getPixelsHigh());
    const auto [minU, maxU] = std::minmax({uvs[0].x, uvs[1].x, uvs[2].x, uvs[3].x});
    const auto [minV, maxV] = std::minmax({uvs[0].y, uvs[1].y, uvs[2].y, uvs[3].y});
    const int x0 = static_cast<int>(std::floor(minU * w)) - margin,
              x1 = static_cast<int>(std::ceil(maxU * w)) + margin;
    const int y0 = static_cast<int>(std::floor(minV * h)) - margin,
              y1 = static_cast<int>(std::ceil(maxV * h)) + margin;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether the quad is an upright rectangle over all of a region that is not empty.
bool coversWhole(const SDL_FPoint p[4], const SDL_Rect& region) {
    // The same corners begun one further on: after a quarter turn the second edge is the one along
    // x, so this order passes where the first fails.
    const SDL_FPoint quarterOn[4] = {p[1], p[2], p[3], p[0]};
    const bool upright = edgesAlongAxes(p) || edgesAlongAxes(quarterOn);
    if (!upright || region.w <= 0 || region.h <= 0) return false;
    const auto [minX, maxX] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
    const auto [minY, maxY] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
    return minX <= static_cast<float>(region.x) && minY <= static_cast<float>(region.y) &&
           maxX >= static_cast<float>(region.x + region.w) && maxY >= static_cast<float>(region.y + region.h);
}

Rect intersection(const Rect& a, const Rect& b) {
    float minX = std::max(a.getMinX(), b.getMinX()), maxX = std::min(a.getMaxX(), b.getMaxX());
    float minY = std::max(a.getMinY(), b.getMinY()), maxY = std::min(a.getMaxY(), b.getMaxY());
    if (maxX <= minX || maxY <= minY) return Rect::ZERO;
    return Rect(minX, minY, maxX - minX, maxY - minY);
}
} // namespace

NodePainter::NodePainter(SDL_Renderer* renderer)
    : _renderer(renderer), _scratch(renderer), _batch(renderer, &_scratch), _textures(renderer),
      _labels(renderer), _webViews(renderer) {}

// Web view textures are not reported here; paintWebView() breaks the match of a recording instead.
void NodePainter::setTextureGoneListener(const std::function<void(SDL_Texture*)>& listener) {
    _textures.setGoneListener(listener);
    _labels.setGoneListener(listener);
}

// The first cast that succeeds decides, and a node of no listed type draws nothing. At opacity 0
// the caches are not asked either, so a label faded out ages in its cache like a hidden one.
void NodePainter::paint(Node* node, const AffineTransform& toWindow) {
    if (node->getDisplayedOpacity() == 0) return;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) return paintSprite(sprite, toWindow);
    if (auto* label = dynamic_cast<Label*>(node)) return paintLabel(label, toWindow);
    if (auto* layer = dynamic_cast<LayerColor*>(node)) return paintLayerColor(layer, toWindow);
    if (auto* gradient = dynamic_cast<LayerGradient*>(node)) return paintLayerGradient(gradient, toWindow);
    if (auto* timer = dynamic_cast<ProgressTimer*>(node)) return paintProgressTimer(timer, toWindow);
    if (auto* shapes = dynamic_cast<DrawNode*>(node)) return paintDrawNode(shapes, toWindow);
    if (auto* particles = dynamic_cast<ParticleSystem*>(node)) return paintParticles(particles, toWindow);
    if (auto* web = dynamic_cast<WebView*>(node)) return paintWebView(web, toWindow);
}

void NodePainter::endFrame() {
    // Queued geometry still points at cached textures, so it has to be drawn before the sweeps can
    // free them.
    _batch.flush();
    _textures.sweep();
    _labels.endFrame();
    _webViews.sweep();
}

void NodePainter::fillRect(const SDL_FRect& rect, SDL_Color color) {
    const SDL_FPoint corners[4] = {{rect.x, rect.y},
                                   {rect.x + rect.w, rect.y},
                                   {rect.x + rect.w, rect.y + rect.h},
                                   {rect.x, rect.y + rect.h}};
    const SDL_FPoint uvs[4] = {};
    _batch.addQuad(nullptr, SDL_BLENDMODE_BLEND, corners, uvs, color);
}

void NodePainter::startRecording(const SDL_Rect& region) {
    _recording = true;
    _region = region;
    _batch.startRecording();
}

std::vector<GeometryBatch::Recorded> NodePainter::finishRecording() {
    _recording = false;
    return _batch.finishRecording();
}

// Drops blending where it cannot change the result: full vertex opacity and opaque texels wherever
// the quad reads. An unturned rectangle gets no margin; for other quads a clear texel just outside
// the frame is enough to keep blending on.
SDL_BlendMode NodePainter::pictureBlend(Texture2D* picture, const SDL_FPoint points[4],
                                        const SDL_FPoint uvs[4], SDL_Color color, bool turned) const {
    if (color.a != 255 || !picture) return SDL_BLENDMODE_BLEND;
    const int margin = !turned && unturnedRectangle(points, uvs) ? 0 : 1;
    return _textures.opaqueWithin(picture, texelsRead(uvs, *picture, margin)) ? SDL_BLENDMODE_NONE
                                                                              : SDL_BLENDMODE_BLEND;
}

// A picture whose frame is marked as rotated goes out as a fan round its centre, others as one
// quad. Only the single quad can restart a recording.
void NodePainter::addPictureQuad(Texture2D* picture, SDL_Texture* texture, const SDL_FPoint points[4],
                                 const SDL_FPoint uvs[4], SDL_Color color, bool turned) {
    const SDL_BlendMode blend = pictureBlend(picture, points, uvs, color, turned);
    if (!turned) {
        if (_recording && blend == SDL_BLENDMODE_NONE && coversWhole(points, _region)) {
            // Nothing recorded so far shows through: the hashes start again here, so that what
            // follows matches from frame to frame however what lies under it changes.
            _batch.finishRecording();
            // These are the batch's own calls, so _recording and _region stay set. The finished
            // list is dropped undrawn, and the fresh hash also loses the break left by a web view
            // further down.
            _batch.startRecording();
        }
        return _batch.addQuad(texture, blend, points, uvs, color);
    }
    SDL_Vertex centre{{0, 0}, color, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        centre.position.x += points[i].x / 4;
        centre.position.y += points[i].y / 4;
        centre.tex_coord.x += uvs[i].x / 4;
        centre.tex_coord.y += uvs[i].y / 4;
    }
    std::vector<SDL_Vertex> fan{centre};
    // Runs to 4 so that the first corner comes again at the end: six vertices, four triangles.
    // Without it the side between the last corner and the first would stay empty.
    for (int i = 0; i <= 4; ++i)
        fan.push_back(SDL_Vertex{points[i % 4], color, uvs[i % 4]});
    _batch.addFan(texture, blend, fan);
}

void NodePainter::paintSprite(Sprite* sprite, const AffineTransform& toWindow) {
    SpriteQuad quad(*sprite);
    if (!quad.valid()) return;
    SDL_Texture* texture = _textures.get(sprite->getTexture());
    if (!texture) return;
    Vec2 corners[4];
    rectCorners(quad.area(), corners);
    SDL_FPoint points[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
        points[i] = toPoint(toWindow, corners[i]);
        uvs[i] = quad.uvAt(corners[i]);
    }
    addPictureQuad(sprite->getTexture(), texture, points, uvs, displayedColor(*sprite),
                   sprite->getSpriteFrame()->isRotated());
}

void NodePainter::paintLabel(Label* label, const AffineTransform& toWindow) {
    const float height = label->getContentSize().height;
    const SDL_FPoint uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const SDL_Color color = displayedColor(*label);
    // Text and outline colours are already in the line textures; the displayed colour only
    // multiplies them, so fading or tinting a label renders no text again.
    for (const LabelTextCache::LineTexture& line : _labels.linesFor(label)) {
        Vec2 corners[4];
        // Lines are placed from the top, node space from the bottom: in a label 50 high, a line at
        // y 5 and 20 high spans 25 to 45.
        rectCorners(Rect(line.x, height - line.y - line.height, line.width, line.height), corners);
        SDL_FPoint points[4];
        for (int i = 0; i < 4; ++i)
            points[i] = toPoint(toWindow, corners[i]);
        _batch.addQuad(line.texture, SDL_BLENDMODE_BLEND, points, uvs, color);
    }
}

void NodePainter::paintLayerColor(LayerColor* layer, const AffineTransform& toWindow) {
    Vec2 corners[4];
    rectCorners(Rect(Vec2::ZERO, layer->getContentSize()), corners);
    SDL_FPoint points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = toPoint(toWindow, corners[i]);
    const SDL_FPoint uvs[4] = {};
    _batch.addQuad(nullptr, SDL_BLENDMODE_BLEND, points, uvs, displayedColor(*layer));
}

void NodePainter::paintLayerGradient(LayerGradient* layer, const AffineTransform& toWindow) {
    Vec2 v = layer->getVector();
    float length = v.length();
    // Without a usable direction the gradient runs straight down, start colour at the top; this
    // also avoids dividing by zero.
    v = length > 1e-6f ? v / length : Vec2(0, -1);
    // Position of each corner along the vector, 0 where the start colour is full and 1 at the end colour.
    const float reach = (std::abs(v.x) + std::abs(v.y)) / 2;
    const Color4F start(layer->getStartColor4B()), end(layer->getEndColor4B());
    const Size size = layer->getContentSize();
    Vec2 corners[4];
    rectCorners(Rect(Vec2::ZERO, size), corners);
    SDL_FPoint points[4];
    SDL_Color colors[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 unit(corners[i].x / std::max(size.width, 1e-6f) - 0.5f,
                  corners[i].y / std::max(size.height, 1e-6f) - 0.5f);
        // reach is the largest value the dot product takes at a corner, so the corners span
        // exactly 0 to 1. Straight down, reach is 0.5: a top corner gives 0.5 - 0.5 / 1 = 0, a
        // bottom one 1. For a unit vector it is at least 0.5, never zero.
        float t = std::clamp(0.5f + (unit.x * v.x + unit.y * v.y) / (2 * reach), 0.f, 1.f);
        Color4F mix(start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t,
                    start.b + (end.b - start.b) * t, start.a + (end.a - start.a) * t);
        points[i] = toPoint(toWindow, corners[i]);
        colors[i] = tinted(mix, *layer);
    }
    const SDL_FPoint uvs[4] = {};
    _batch.addQuad(nullptr, SDL_BLENDMODE_BLEND, points, uvs, colors);
}

// The picture comes from the timer's sprite, but colour and opacity from the timer itself. A bar
// is cut to a smaller rectangle, a radial timer to a fan.
void NodePainter::paintProgressTimer(ProgressTimer* timer, const AffineTransform& toWindow) {
    Sprite* sprite = timer->getSprite();
    if (!sprite) return;
    SpriteQuad quad(*sprite);
    SDL_Texture* texture = quad.valid() ? _textures.get(sprite->getTexture()) : nullptr;
    if (!texture) return;
    const SDL_Color color = displayedColor(*timer);
    if (timer->getType() == ProgressTimer::Type::BAR) {
        Rect shown = intersection(timer->visibleBarRect(), quad.area());
        if (shown.size.width <= 0) return;
        Vec2 corners[4];
        rectCorners(shown, corners);
        SDL_FPoint points[4], uvs[4];
        for (int i = 0; i < 4; ++i) {
            points[i] = toPoint(toWindow, corners[i]);
            // Asked at the cut corners, so the picture is cropped with the bar and not squeezed
            // into it.
            uvs[i] = quad.uvAt(corners[i]);
        }
        addPictureQuad(sprite->getTexture(), texture, points, uvs, color,
                       sprite->getSpriteFrame()->isRotated());
        return;
    }
    const Size box = timer->getContentSize();
    Vec2 centre(timer->getMidpoint().x * box.width, timer->getMidpoint().y * box.height);
    std::vector<SDL_Vertex> fan;
    for (const Vec2& p :
         shapes::radialSweep(box, centre, timer->radialAngleDegrees(), timer->isReverseDirection()))
        fan.push_back(SDL_Vertex{toPoint(toWindow, p), color, quad.uvAt(p)});
    _batch.addFan(texture, SDL_BLENDMODE_BLEND, fan);
}

void NodePainter::paintDrawNode(DrawNode* node, const AffineTransform& toWindow) {
    std::vector<SDL_Vertex> fan;
    for (const DrawNode::Segment& segment : node->getSegments()) {
        SDL_Color color = tinted(segment.color, *node);
        // addFan() copies the vertices, so one buffer serves every segment.
        fan.clear();
        for (const Vec2& p : shapes::capsule(segment.from, segment.to, segment.radius))
            fan.push_back(SDL_Vertex{toPoint(toWindow, p), color, {0, 0}});
        _batch.addFan(nullptr, SDL_BLENDMODE_BLEND, fan);
    }
}

// A sprite without a texture is skipped, but particles without one still go out, as plain coloured
// squares.
void NodePainter::paintParticles(ParticleSystem* particles, const AffineTransform& toWindow) {
    Texture2D* picture = particles->getTexture();
    SDL_Texture* texture = _textures.get(picture);
    SDL_FPoint uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Rect rect = particles->getTextureRect();
    // An empty rectangle means the whole picture. Otherwise pixels become fractions: x from 32 to
    // 64 in a picture 128 wide gives 0.25 to 0.5.
    if (picture && rect.size.width > 0 && rect.size.height > 0) {
        float tw = static_cast<float>(picture->getPixelsWide()),
              th = static_cast<float>(picture->getPixelsHigh());
        float u0 = rect.getMinX() / tw, u1 = rect.getMaxX() / tw, v0 = rect.getMinY() / th,
              v1 = rect.getMaxY() / th;
        uvs[0] = {u0, v0};
        uvs[1] = {u1, v0};
        uvs[2] = {u1, v1};
        uvs[3] = {u0, v1};
    }
    const SDL_BlendMode blend = particles->isBlendAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    for (const ParticleSystem::Particle& p : particles->getParticles()) {
        if (p.size <= 0) continue;
        // Rotation is clockwise on screen, so with y up it turns the other way.
        float a = -p.rotation * std::numbers::pi_v<float> / 180, half = p.size / 2;
        // Half the square's sides as turned vectors: size 10 and rotation 90 give across (0, -5)
        // and up (5, 0), so the right side points down.
        Vec2 across(std::cos(a) * half, std::sin(a) * half), up(-std::sin(a) * half, std::cos(a) * half);
        Vec2 corners[4] = {p.pos - across + up, p.pos + across + up, p.pos + across - up,
                           p.pos - across - up};
        SDL_FPoint points[4];
        for (int i = 0; i < 4; ++i)
            points[i] = toPoint(toWindow, corners[i]);
        _batch.addQuad(texture, blend, points, uvs, tinted(p.color, *particles));
    }
}

// The page's last picture over the node's rectangle; nothing until the page has drawn.
void NodePainter::paintWebView(WebView* view, const AffineTransform& toWindow) {
    // The recording's hash covers the texture's address but not its pixels, which can change with
    // the page. Breaking comes before the early return, so a view with no picture yet ends the
    // match too.
    _batch.breakMatch();
    SDL_Texture* texture = _webViews.get(view);
    if (!texture) return;
    Vec2 corners[4];
    rectCorners(Rect(Vec2::ZERO, view->getContentSize()), corners);
    SDL_FPoint points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = toPoint(toWindow, corners[i]);
    const SDL_FPoint uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    _batch.addQuad(texture, SDL_BLENDMODE_BLEND, points, uvs, displayedColor(*view));
}

} // namespace engine
