#pragma once

#include "director/Touch.h"
#include "scene/Node.h"

namespace engine {

// A full-window node that screens derive from; it places its bottom-left corner at its position.
class Layer : public Node {
  public:
    static RefPtr<Layer> create();
    Layer();
    const char* typeName() const override { return "Layer"; }
    // The engine's own set-up of a layer; screens call it first from theirs.
    virtual bool init();

    // Input handlers that a screen binds its listeners to; the base claims no touch and ignores keys.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(KeyCode code, Event* event);
    virtual void onKeyReleased(KeyCode code, Event* event);
};

// A layer filled with one colour.
class LayerColor : public Layer {
  public:
    static RefPtr<LayerColor> create(const Color4B& color);
    static RefPtr<LayerColor> create(const Color4B& color, float width, float height);
    const char* typeName() const override { return "LayerColor"; }
    bool initWithColor(const Color4B& color, float width, float height);
};

// A layer filled with a gradient from start colour to end colour along a vector (default top to bottom).
class LayerGradient : public Layer {
  public:
    static RefPtr<LayerGradient> create(const Color4B& start, const Color4B& end);
    static RefPtr<LayerGradient> create(const Color4B& start, const Color4B& end, const Vec2& vector);
    const char* typeName() const override { return "LayerGradient"; }
    const Color4B& getStartColor4B() const { return _start; }
    const Color4B& getEndColor4B() const { return _end; }
    const Vec2& getVector() const { return _vector; }

  private:
    Color4B _start, _end;
    Vec2 _vector{0, -1};
};

} // namespace engine
