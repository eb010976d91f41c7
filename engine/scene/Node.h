#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "base/Tag.h"
#include "director/Scheduler.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Scene;

// A node of the scene graph. Its parent owns it; children are drawn in order of local z-order, then of
// insertion. Positions are in the parent's space; rotation is in degrees, positive clockwise.
class Node : public Ref {
  public:
    static RefPtr<Node> create();
    Node();
    ~Node() override;

    // Class name for dumps and logs.
    virtual const char* typeName() const { return "Node"; }

    // --- geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the node's bottom-left corner whatever its anchor (layers and scenes);
    // scale and rotation still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return _scaleX; } // meaningful when x and y are equal
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    // Parent-space transform and the box of the content rectangle in the parent's space.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

    // --- look
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }
    // Visible itself and through every parent up to the root.
    bool isVisibleInTree() const {
        for (const Node* node = this; node; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    }

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    // Recompute displayed values from the parent's (called down the tree when a parent changes).
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);

    // --- identity
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    // --- tree
    virtual void addChild(const RefPtr<Node>& child);
    void addChild(const RefPtr<Node>& child, int localZOrder);
    void addChild(const RefPtr<Node>& child, int localZOrder, int tag);
    void addChild(const RefPtr<Node>& child, int localZOrder, const std::string& name);
    // Stops the child's actions and schedules (cleanup) unless told otherwise.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    Node* getParent() const { return _parent; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In drawing order (z-order, then insertion).
    const std::vector<RefPtr<Node>>& getChildren() const;
    size_t getChildrenCount() const { return _children.size(); }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    void reorderChild(Node* child, int localZOrder);
    Scene* getScene() const;

    // --- life in a running scene
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return _running; }
    // Stops the actions and schedules of this node and its whole subtree.
    virtual void cleanup();

    // --- actions (run by the director's action manager while the node is running)
    Action* runAction(const RefPtr<Action>& action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- schedules (run by the director's scheduler while the node is running)
    using SchedulerFunc = std::function<void(float dt)>;
    // interval 0 runs every frame; repeat is the number of extra runs after the first
    // (Scheduler::REPEAT_FOREVER: no end).
    void schedule(SchedulerFunc callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void schedule(SchedulerFunc callback, float interval, const std::string& key);
    void scheduleOnce(SchedulerFunc callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Per-frame update(): override update() and call scheduleUpdate().
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // --- drawing: the renderer walks the tree in this order
    template <class F> void visitInDrawOrder(F&& f);

  protected:
    void markTransformDirty() { _transformDirty = true; }
    // Children sorted lazily before any ordered read.
    void sortChildren() const;
    virtual void onChildAdded(Node*) {}

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    bool _ignoreAnchorPointForPosition = false;
    bool _visible = true;
    uint8_t _realOpacity = 255, _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE, _displayedColor = Color3B::WHITE;
    bool _cascadeOpacity = false, _cascadeColor = false;
    int _tag = INVALID_TAG;
    std::string _name;
    int _localZOrder = 0;
    unsigned long long _orderOfArrival = 0;
    Node* _parent = nullptr;
    mutable std::vector<RefPtr<Node>> _children;
    mutable bool _childrenDirty = false;
    bool _running = false;

  private:
    void propagateOpacity();
    void propagateColor();
    void detachChild(size_t index, bool cleanup);

    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;
};

template <class F> void Node::visitInDrawOrder(F&& f) {
    sortChildren();
    size_t i = 0;
    for (; i < _children.size() && _children[i]->getLocalZOrder() < 0; ++i)
        _children[i]->visitInDrawOrder(f);
    f(this);
    for (; i < _children.size(); ++i)
        _children[i]->visitInDrawOrder(f);
}

} // namespace engine
