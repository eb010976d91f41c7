#include "backend/sdl/QuadCopy.h"

#include "backend/sdl/CopyState.h"
#include "backend/sdl/StretchScratch.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float PIXEL = 0.01f;  // positions this close are the same
constexpr float TEXEL = 1e-5f;  // texture coordinates this close are the same
constexpr double DEGREE = 0.01; // angles this close to a straight one are straight

bool same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool near(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}

int roundedPixel(float unit, int size) {
    return static_cast<int>(std::lround(unit * static_cast<float>(size)));
}

// The renderer's target, viewport and clip, put back after drawing into another target.
class TargetKeeper {
  public:
    explicit TargetKeeper(SDL_Renderer* renderer)
        : _renderer(renderer), _target(SDL_GetRenderTarget(renderer)),
          _clipped(SDL_RenderIsClipEnabled(renderer)) {
        SDL_RenderGetViewport(renderer, &_viewport);
        SDL_RenderGetClipRect(renderer, &_clip);
    }
    ~TargetKeeper() {
        SDL_SetRenderTarget(_renderer, _target);
        SDL_RenderSetViewport(_renderer, &_viewport);
        SDL_RenderSetClipRect(_renderer, _clipped ? &_clip : nullptr);
    }
    TargetKeeper(const TargetKeeper&) = delete;
    TargetKeeper& operator=(const TargetKeeper&) = delete;

  private:
    SDL_Renderer* _renderer;
    SDL_Texture* _target;
    bool _clipped;
    SDL_Rect _viewport{}, _clip{};
};

// Whether the clip or the target's edge cuts the rectangle.
bool cut(SDL_Renderer* renderer, const SDL_Rect& rect) {
    SDL_Rect bounds{};
    SDL_GetRendererOutputSize(renderer, &bounds.w, &bounds.h);
    SDL_Rect inside = bounds;
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer, &clip);
        if (!SDL_IntersectRect(&bounds, &clip, &inside)) return true;
    }
    SDL_Rect shown{};
    return !SDL_IntersectRect(&rect, &inside, &shown) || !SDL_RectEquals(&shown, &rect);
}

} // namespace

std::optional<QuadCopy> QuadCopy::of(const SDL_Vertex corners[4], int textureWidth, int textureHeight) {
    if (textureWidth <= 0 || textureHeight <= 0) return std::nullopt;
    for (int i = 1; i < 4; ++i)
        if (!same(corners[i].color, corners[0].color)) return std::nullopt;
    // The corner showing the source's top left, and its neighbours along the source's rows and columns.
    int first = 0;
    for (int i = 1; i < 4; ++i)
        if (corners[i].tex_coord.x + corners[i].tex_coord.y <
            corners[first].tex_coord.x + corners[first].tex_coord.y)
            first = i;
    const SDL_Vertex& a = corners[first];
    const SDL_Vertex& next = corners[(first + 1) % 4];
    const SDL_Vertex& far = corners[(first + 2) % 4];
    const SDL_Vertex& prev = corners[(first + 3) % 4];
    const bool nextAlongRow = near(next.tex_coord.y, a.tex_coord.y, TEXEL);
    const SDL_Vertex& b = nextAlongRow ? next : prev; // top right of the source
    const SDL_Vertex& d = nextAlongRow ? prev : next; // bottom left of the source
    if (!near(b.tex_coord.y, a.tex_coord.y, TEXEL) || !near(d.tex_coord.x, a.tex_coord.x, TEXEL) ||
        !near(far.tex_coord.x, b.tex_coord.x, TEXEL) || !near(far.tex_coord.y, d.tex_coord.y, TEXEL) ||
        b.tex_coord.x <= a.tex_coord.x || d.tex_coord.y <= a.tex_coord.y)
        return std::nullopt;

    const SDL_FPoint ex{b.position.x - a.position.x, b.position.y - a.position.y};
    const SDL_FPoint ey{d.position.x - a.position.x, d.position.y - a.position.y};
    const float w = std::hypot(ex.x, ex.y), h = std::hypot(ey.x, ey.y);
    if (w < 0.5f || h < 0.5f) return std::nullopt;
    // A rectangle on the screen, not a slanted parallelogram or a bent quad.
    if (std::fabs(ex.x * ey.x + ex.y * ey.y) > 1e-3f * w * h) return std::nullopt;
    if (!near(far.position.x, a.position.x + ex.x + ey.x, PIXEL) ||
        !near(far.position.y, a.position.y + ex.y + ey.y, PIXEL))
        return std::nullopt;

    QuadCopy copy;
    copy.color = a.color;
    const int x0 = roundedPixel(a.tex_coord.x, textureWidth), y0 = roundedPixel(a.tex_coord.y, textureHeight);
    copy.source = {x0, y0, roundedPixel(b.tex_coord.x, textureWidth) - x0,
                   roundedPixel(d.tex_coord.y, textureHeight) - y0};
    if (copy.source.w <= 0 || copy.source.h <= 0) return std::nullopt;

    // The source's rows run along ex; its columns along ey, or against them when the quad is mirrored.
    double angle = std::atan2(ex.y, ex.x) * 180 / std::numbers::pi;
    bool mirrored = ex.x * ey.y - ex.y * ey.x < 0;
    int flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (std::fabs(std::fabs(angle) - 180) < DEGREE) {
        // Half a turn is both mirrors.
        angle = 0;
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    }
    if (std::fabs(angle) < DEGREE) angle = 0;
    copy.angle = angle;
    copy.flip = static_cast<SDL_RendererFlip>(flip);
    const float cx = a.position.x + (ex.x + ey.x) / 2, cy = a.position.y + (ex.y + ey.y) / 2;
    copy.dest = {cx - w / 2, cy - h / 2, w, h};
    return copy;
}

bool QuadCopy::plain() const {
    return !turned() && flip == SDL_FLIP_NONE && near(dest.w, static_cast<float>(source.w), PIXEL) &&
           near(dest.h, static_cast<float>(source.h), PIXEL);
}

bool QuadCopy::draw(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
                    StretchScratch* scratch) const {
    if (turned()) {
        // Only an opaque picture at full opacity is drawn unblended: blending it turned gives the same
        // pixels, and SDL turns a picture only on its way to being blended.
        setCopyState(texture, blend == SDL_BLENDMODE_NONE ? SDL_BLENDMODE_BLEND : blend, color);
        SDL_RenderCopyExF(renderer, texture, &source, &dest, angle, nullptr, flip);
        return true;
    }
    const SDL_Rect into{
        static_cast<int>(std::lround(dest.x)), static_cast<int>(std::lround(dest.y)),
        static_cast<int>(std::lround(dest.x + dest.w)) - static_cast<int>(std::lround(dest.x)),
        static_cast<int>(std::lround(dest.y + dest.h)) - static_cast<int>(std::lround(dest.y))};
    if (into.w <= 0 || into.h <= 0) return true;
    // SDL stretches a copy cut by the clip from rounded texels of its own, a row or a column off from the
    // whole one: an opaque picture goes straight where it goes only when nothing of it is cut, and otherwise
    // the way a blended one goes, stretched whole in the scratch or, too large for it, as triangles.
    if (blend == SDL_BLENDMODE_NONE && !cut(renderer, into)) {
        setCopyState(texture, SDL_BLENDMODE_NONE, color);
        SDL_RenderCopyEx(renderer, texture, &source, &into, 0, nullptr, flip);
        return true;
    }
    SDL_Texture* stretched = scratch ? scratch->atLeast(into.w, into.h) : nullptr;
    if (!stretched) return false;
    const SDL_Rect part{0, 0, into.w, into.h};
    {
        TargetKeeper keep(renderer);
        SDL_SetRenderTarget(renderer, stretched);
        // Unmodulated: the quad's colour goes on when the scratch is laid.
        setCopyState(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopyEx(renderer, texture, &source, &part, 0, nullptr, flip);
    }
    setCopyState(stretched, blend, color);
    SDL_RenderCopy(renderer, stretched, &part, &into);
    return true;
}

} // namespace engine
