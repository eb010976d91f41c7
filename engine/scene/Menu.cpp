/*
 * Turns one touch at a time into presses on the menu's items, through a listener registered while
 * the menu is on stage. The start of a touch picks an item, moves shift the press to the item
 * under the finger, and a lift fires it, while a cancel only releases it. _tracking and
 * _selectedItem carry this state between the handlers; tracking goes on with no item selected
 * while the finger is off all of them.
 */
#include "scene/Menu.h"

#include "base/Log.h"
#include "director/Director.h"

namespace engine {

RefPtr<Menu> Menu::create() {
    return createWithArray({});
}

RefPtr<Menu> Menu::createWithArray(const std::vector<RefPtr<MenuItem>>& items) {
    auto menu = makeRef<Menu>();
    menu->initWithArray(items);
    return menu;
}

bool Menu::init() {
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<RefPtr<MenuItem>>& items) {
    // Names the base version because init() calls this method; a virtual call here would recurse
    // without end.
    Layer::init();
    // Fading or tinting a menu fades or tints its items.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    Size win = Director::getInstance()->getWinSize();
    // In a 960 by 640 window the menu's origin goes to (480, 320), so an item at (-100, 0) has its
    // anchor at (380, 320).
    setPosition(win.width / 2, win.height / 2);
    for (const auto& item : items)
        if (item) addChild(item.get());
    return true;
}

// The listener lives while the menu is on stage, so a menu that leaves drops any touch it was tracking.
void Menu::onEnter() {
    Layer::onEnter();
    if (_listener) return;
    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    _listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    _listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    _listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, this);
}

void Menu::onExit() {
    if (_listener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(_listener.get());
        _listener.reset();
    }
    // Must come before stopTracking(), which clears the pointer and would leave the item in its
    // pressed state.
    if (_selectedItem) _selectedItem->unselected();
    stopTracking();
    Layer::onExit();
}

void Menu::stopTracking() {
    _tracking = false;
    _selectedItem.reset();
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    Vec2 local = convertToNodeSpace(touch->getLocation());
    const auto& children = getChildren();
    // The children come in drawing order, so walking backwards tests the one drawn on top first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // A second finger is declined while one is tracked, since there is room for only one selected
    // item.
    if (_tracking || !_enabled || !isVisibleInTree()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    _tracking = true;
    _selectedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (_tracking) followTouch(touch);
}

void Menu::followTouch(const Touch* touch) {
    MenuItem* item = itemForTouch(touch);
    if (item == _selectedItem.get()) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (!_tracking) return;
    RefPtr<Menu> hold(this);
    // The finger may lift far from where the last move (if any) left it.
    followTouch(touch);
    RefPtr<MenuItem> item = _selectedItem;
    // Tracking ends before the callback runs, so a callback that removes the menu reaches onExit()
    // with no touch in progress. The local pointer keeps the item alive after the member is
    // cleared.
    stopTracking();
    if (!item) return;
    item->unselected();
    item->activate();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (!_tracking) return;
    RefPtr<MenuItem> item = _selectedItem;
    stopTracking();
    if (item) item->unselected();
}

} // namespace engine
