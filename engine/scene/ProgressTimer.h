#pragma once

#include "scene/Node.h"
#include "scene/Sprite.h"

namespace engine {

// Shows part of a sprite by a percentage: a bar that grows from its midpoint along the change rate's axes,
// or a radial sweep clockwise from twelve o'clock. The sprite is drawn through this node, not as a child.
class ProgressTimer : public Node {
  public:
    enum class Type { RADIAL, BAR };

    static RefPtr<ProgressTimer> create(const RefPtr<Sprite>& sprite);
    ProgressTimer();
    const char* typeName() const override { return "ProgressTimer"; }
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return _sprite.get(); }
    void setSprite(Sprite* sprite);

    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // 0 to 100; values outside are clamped.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    // In the picture's unit square: where the bar starts (or the centre of the sweep).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    // Per axis, 0 keeps the full extent and 1 makes it follow the percentage.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    // Bar: grows from the opposite side. Radial: sweeps anticlockwise.
    void setReverseDirection(bool reverse) { _reverseDirection = reverse; }
    bool isReverseDirection() const { return _reverseDirection; }

    // The shown part of the picture in this node's space; the whole picture for the radial type.
    Rect visibleBarRect() const;
    // How far the radial sweep has gone.
    float radialAngleDegrees() const { return _percentage * 3.6f; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

  private:
    RefPtr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    float _percentage = 0;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
    bool _reverseDirection = false;
};

} // namespace engine
