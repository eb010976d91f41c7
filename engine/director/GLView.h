#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <string>

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

// The window as the engine sees it: its size in pixels and how the design space maps onto it.
class GLView : public Ref {
  public:
    static RefPtr<GLView> create(const std::string& title);
    static RefPtr<GLView> createWithRect(const std::string& title, const Rect& rect);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();
    static bool glContextAttrsWereSet();

    const std::string& getTitle() const { return _title; }
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size after the policy: for fixed height the width follows the window's shape.
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // The window area (pixels, origin top left) that shows the design space; the rest is border.
    Rect getViewPortRect() const { return _viewport; }
    // Window pixel (origin top left) to design point (origin bottom left).
    Vec2 windowToDesign(float px, float py) const;
    // The nearest point of the visible area: a finger never leaves its screen, a mouse dragged out of
    // the window does.
    Vec2 clampToVisible(Vec2 designPoint) const;

  private:
    void applyPolicy();

    std::string _title;
    Size _frameSize{1024, 768};
    Size _requestedDesignSize{1024, 768};
    Size _designSize{1024, 768};
    ResolutionPolicy _policy = ResolutionPolicy::UNKNOWN;
    float _scaleX = 1, _scaleY = 1;
    Rect _viewport{0, 0, 1024, 768};
};

} // namespace engine
