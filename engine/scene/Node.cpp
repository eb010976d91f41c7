/*
 * Implements the scene graph's base node: its transform, its colour and opacity, its list of
 * children, and its entry to and exit from the running scene. Transforms and child order are
 * computed lazily: setters raise a dirty flag and the next read does the work. Colour and opacity
 * go the other way and are pushed down the subtree at once. Actions and schedules are not stored
 * here but handed to the director's managers with the node as target, so cleanup() and the
 * destructor have to withdraw them.
 */
#include "scene/Node.h"

#include "actions/Action.h"
#include "base/Log.h"
#include "director/ActionManager.h"
#include "director/Director.h"
#include "director/EventDispatcher.h"
#include "director/Scheduler.h"
#include "scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
// Shared by all nodes, so a later insertion always gets a higher number than its siblings have.
unsigned long long nextOrderOfArrival = 1;
constexpr const char* UPDATE_KEY = "__update";

ActionManager* actions() {
    return Director::getInstance()->getActionManager();
}
Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
} // namespace

RefPtr<Node> Node::create() {
    return makeRef<Node>();
}

Node::Node() = default;

Node::~Node() {
    // Children may outlive us (held elsewhere): they must not point back.
    for (auto& child : _children)
        child->_parent = nullptr;
    // The managers are given this node as a plain pointer, so its entries must go before the
    // memory does. A node may also be destroyed when no director exists, and then there is nothing
    // to withdraw from.
    if (Director::hasInstance()) {
        actions()->removeAllActionsFromTarget(this);
        scheduler()->unscheduleAllForTarget(this);
        Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// --- geometry

void Node::setPosition(const Vec2& position) {
    _position = position;
    // Only this node's flag is needed: world transforms are not cached but rebuilt from the parent
    // chain on each request.
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    // The anchor is a fraction of the size, so a new size moves the anchor in points and changes
    // the transform.
    markTransformDirty();
}

void Node::setScale(float scale) {
    _scaleX = _scaleY = scale;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    markTransformDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
    if (!_transformDirty) return _transform;
    // Scale, then rotate clockwise about the anchor, then move the anchor to the position.
    double radians = -static_cast<double>(_rotation) * std::numbers::pi / 180.0;
    // The angle was negated because positive degrees turn clockwise. At 90 degrees c is 0 and s is
    // -1, which sends the node's x axis to (0, -1), straight down with y pointing up.
    float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = _position;
    // Shifting by the unscaled anchor puts the bottom-left corner at the position when scale is 1
    // and rotation is 0.
    if (_ignoreAnchorPointForPosition) origin += anchor;
    AffineTransform t{c * _scaleX, s * _scaleX, -s * _scaleY, c * _scaleY, 0, 0};
    // Chooses the translation that lands the anchor on the origin. A 100 by 50 node with a middle
    // anchor at (200, 100) gets 200 - 50 = 150 and 100 - 25 = 75; at scale 2 it gets 100 and 50,
    // growing evenly around the same point.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    _transform = t;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent)
        t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Rect Node::getBoundingBox() const {
    // Built from the node's own content size only; children that stick out do not enlarge the box.
    return getNodeToParentTransform().applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// --- look

void Node::setVisible(bool visible) {
    _visible = visible;
}

void Node::setOpacity(uint8_t opacity) {
    // The node's own value is kept apart from the displayed one, so a parent that fades out and
    // back in restores the child without loss.
    _realOpacity = opacity;
    uint8_t parentOpacity = (_parent && _parent->_cascadeOpacity) ? _parent->_displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it does not overflow a byte, and the division rounds
    // down: 128 under a parent showing 128 gives 16384 / 255 = 64.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    propagateOpacity();
}

void Node::propagateOpacity() {
    // Without cascading, children get 255, the neutral factor, and display their own opacity.
    uint8_t passed = _cascadeOpacity ? _displayedOpacity : 255;
    for (auto& child : _children)
        child->updateDisplayedOpacity(passed);
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    Color3B parentColor = (_parent && _parent->_cascadeColor) ? _parent->_displayedColor : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is multiplied like opacity: 200 under a parent's 100 gives 20000 / 255 = 78,
    // and a white parent changes nothing.
    _displayedColor = {static_cast<uint8_t>(_realColor.r * parentColor.r / 255),
                       static_cast<uint8_t>(_realColor.g * parentColor.g / 255),
                       static_cast<uint8_t>(_realColor.b * parentColor.b / 255)};
    propagateColor();
}

void Node::propagateColor() {
    Color3B passed = _cascadeColor ? _displayedColor : Color3B::WHITE;
    for (auto& child : _children)
        child->updateDisplayedColor(passed);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadeOpacity = enabled;
    // The node's own displayed value does not depend on this flag; only what its children receive
    // does, so they are recomputed at once.
    propagateOpacity();
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadeColor = enabled;
    propagateColor();
}

// --- tree

void Node::addChild(const RefPtr<Node>& child) {
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(const RefPtr<Node>& held, int localZOrder) {
    Node* child = held.get();
    if (!child) return;
    // A node has one parent at a time: to move it, remove it from the old one first. This also
    // stops the same child from being added twice.
    if (child->_parent) {
        logWarn("addChild: node already has a parent; ignored");
        return;
    }
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival++;
    child->_parent = this;
    _children.emplace_back(child);
    _childrenDirty = true;
    // The child takes on the parent's look now, since it may have been set up while detached or
    // under another parent.
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::WHITE);
    onChildAdded(child);
    // Comes last, so that onEnter() finds the child linked, numbered and with its displayed colour
    // and opacity set. Under a parent that is not running, the child enters later, with the
    // parent.
    if (_running) child->onEnter();
}

void Node::addChild(const RefPtr<Node>& child, int localZOrder, int tag) {
    // Set before the child is added, because onEnter() may run inside that call and look for the
    // tag.
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(const RefPtr<Node>& child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void Node::detachChild(size_t index, bool cleanup) {
    RefPtr<Node> child = _children[index]; // keeps it alive through onExit and cleanup
    // onExit() and cleanup() run while the parent link still stands, so their overrides can reach
    // the parent and the scene.
    if (child->_running) child->onExit();
    if (cleanup) child->cleanup();
    child->_parent = nullptr;
    // onExit may have changed the list; find the child again.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) _children.erase(it);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child) return detachChild(i, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty())
        detachChild(_children.size() - 1, cleanup);
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent's reference may be the last one, in which case this node is destroyed during the
    // call; nothing may use its members afterwards.
    if (_parent) _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only and returns the first match in the list's current order, so
    // tags should be unique among siblings where it matters which one is found.
    for (auto& child : _children)
        if (child->_tag == tag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (auto& child : _children)
        if (child->_name == name) return child.get();
    return nullptr;
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    // The result refers to the live list: adding or removing a child while looping over it
    // invalidates the iterators. Copy it first if the loop may change the tree.
    sortChildren();
    return _children;
}

void Node::sortChildren() const {
    if (!_childrenDirty) return;
    std::stable_sort(_children.begin(), _children.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        // Children with (z, arrival) of (0, 5), (0, 3) and (-1, 9) end up as (-1, 9), (0, 3), (0,
        // 5).
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _childrenDirty = false;
}

void Node::setLocalZOrder(int z) {
    if (_localZOrder == z) return;
    _localZOrder = z;
    // A fresh number puts the node after siblings that already have the new z-order. Setting the
    // same z-order again returns above and keeps its place.
    _orderOfArrival = nextOrderOfArrival++;
    if (_parent) _parent->_childrenDirty = true;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child && child->_parent == this) child->setLocalZOrder(localZOrder);
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->_parent)
        n = n->_parent;
    // Gives null when the topmost node is not a Scene, as in a subtree that has not been attached
    // yet.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// --- life

void Node::onEnter() {
    // Set before the children are visited: a child added during the loop is missing from the copy
    // and enters through addChild(), which tests this flag.
    _running = true;
    // Copy: a child's onEnter may add or remove siblings.
    auto children = _children;
    for (auto& child : children)
        if (child->_parent == this) child->onEnter();
}

void Node::onExit() {
    // Cleared first, so a child added while the node is leaving does not enter. Actions and
    // schedules are not removed here; that is left to cleanup().
    _running = false;
    if (Director::hasInstance()) Director::getInstance()->getEventDispatcher()->nodeLeftStage(this);
    auto children = _children;
    for (auto& child : children)
        if (child->_parent == this) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    auto children = _children;
    for (auto& child : children)
        child->cleanup();
}

// --- actions

Action* Node::runAction(const RefPtr<Action>& action) {
    actions()->addAction(action.get(), this);
    return action.get();
}

void Node::stopAllActions() {
    actions()->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actions()->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actions()->removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    actions()->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actions()->getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
    return actions()->getNumberOfRunningActionsInTarget(this);
}

// --- schedules

void Node::schedule(SchedulerFunc callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler()->schedule(std::move(callback), this, key, interval, repeat, delay);
}

void Node::schedule(SchedulerFunc callback, float interval, const std::string& key) {
    // Starts with no extra delay and repeats until it is unscheduled or the node is cleaned up or
    // destroyed.
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::scheduleOnce(SchedulerFunc callback, float delay, const std::string& key) {
    // Zero extra repeats means a single run, once the delay has passed.
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, this);
}
void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAllForTarget(this);
}
bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(key, this);
}

void Node::scheduleUpdate() {
    // The lambda holds a plain pointer to this node, which relies on the destructor unscheduling
    // everything for it. The call is virtual, so a subclass's update() runs.
    schedule([this](float dt) { update(dt); }, 0, UPDATE_KEY);
}

void Node::unscheduleUpdate() {
    unschedule(UPDATE_KEY);
}

void Node::update(float) {}

} // namespace engine
