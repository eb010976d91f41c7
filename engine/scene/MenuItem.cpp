/*
 * Implements the pressed and enabled state of menu items, a button that shows one of three images,
 * and a toggle that steps through sub-items. State changes enter through selected(), unselected()
 * and setEnabled(); the button answers by choosing which image is visible, and the toggle passes
 * them on to its sub-items. activate() runs the callback, and the toggle moves to its next
 * sub-item before that. The sub-items' own callbacks are not run by the toggle.
 */
#include "scene/MenuItem.h"

#include "base/Log.h"

namespace engine {

// --- MenuItem

// A button's fade and tint reach the images it shows (and whatever a screen added to them).
MenuItem::MenuItem() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // The callback may drop the last owner of this item (a screen that removes its menu) or replace itself.
    RefPtr<MenuItem> hold(this);
    Callback callback = _callback;
    callback(this);
}

void MenuItem::selected() {
    _selected = true;
}
void MenuItem::unselected() {
    _selected = false;
}
void MenuItem::setEnabled(bool enabled) {
    _enabled = enabled;
}

// --- MenuItemSprite

RefPtr<MenuItemSprite> MenuItemSprite::create(const RefPtr<Node>& normal, const RefPtr<Node>& selected,
                                              const RefPtr<Node>& disabled, Callback callback) {
    auto item = makeRef<MenuItemSprite>();
    item->initWithNormalSprite(normal, selected, disabled, std::move(callback));
    return item;
}

RefPtr<MenuItemSprite> MenuItemSprite::create(const RefPtr<Node>& normal, const RefPtr<Node>& selected,
                                              Callback callback) {
    // Without a disabled image, a disabled button shows its normal one.
    return create(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::initWithNormalSprite(const RefPtr<Node>& normal, const RefPtr<Node>& selected,
                                          const RefPtr<Node>& disabled, Callback callback) {
    if (!normal) logWarn("MenuItemSprite: no normal image; the button is empty");
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setCallback(std::move(callback));
    return true;
}

void MenuItemSprite::setNormalImage(const RefPtr<Node>& image) {
    replaceImage(_normalImage, image);
    // The size, and with it the hit area, follows the normal image alone. It is read from the slot
    // and not from the argument, because replaceImage() may have refused the new image.
    setContentSize(_normalImage ? _normalImage->getContentSize() : Size::ZERO);
}

void MenuItemSprite::setSelectedImage(const RefPtr<Node>& image) {
    replaceImage(_selectedImage, image);
}
void MenuItemSprite::setDisabledImage(const RefPtr<Node>& image) {
    replaceImage(_disabledImage, image);
}

bool MenuItemSprite::holdsImage(const Node* image) const {
    return image && (image == _normalImage || image == _selectedImage || image == _disabledImage);
}

void MenuItemSprite::replaceImage(Node*& slot, const RefPtr<Node>& held) {
    Node* image = held.get();
    if (slot == image) return;
    // Checked before the slot is touched, so a refused image leaves the button as it was.
    if (image && image->getParent() && image->getParent() != this) {
        logWarn("MenuItemSprite: image already belongs to another node; the old image stays");
        return;
    }
    RefPtr<Node> old(slot);
    // Emptied first so that holdsImage() looks only at the other slots. If A is both normal and
    // selected and B replaces the selected one, A is still found as the normal image and stays a
    // child.
    slot = nullptr;
    // One node may fill two slots (same picture for normal and pressed); it leaves with its last slot.
    if (old && !holdsImage(old.get())) removeChild(old.get());
    if (image) {
        if (image->getParent() != this) addChild(image);
        // An image at (0, 0) fills the item.
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    }
    slot = image;
    updateImagesVisibility();
}

// Disabled wins over selected, and a missing image falls back to the normal one. A pressed but
// disabled button with no disabled image therefore shows normal, not selected.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = _normalImage;
    if (!_enabled && _disabledImage)
        shown = _disabledImage;
    else if (_enabled && _selected && _selectedImage)
        shown = _selectedImage;
    // Hide first: a node in two slots must end up shown when it is the one chosen.
    for (Node* image : {_normalImage, _selectedImage, _disabledImage})
        if (image) image->setVisible(false);
    if (shown) shown->setVisible(true);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// --- MenuItemToggle

RefPtr<MenuItemToggle> MenuItemToggle::createWithCallback(Callback callback,
                                                          const std::vector<RefPtr<MenuItem>>& items) {
    auto toggle = makeRef<MenuItemToggle>();
    toggle->setCallback(std::move(callback));
    for (const auto& item : items)
        toggle->addSubItem(item.get());
    return toggle;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) {
        logWarn("MenuItemToggle: null sub-item ignored");
        return;
    }
    _subItems.emplace_back(item);
    // A sub-item takes on the toggle's enabled state when it joins, as setEnabled() reaches only
    // those already in the list.
    item->setEnabled(_enabled);
    if (_selectedIndex == NO_SELECTION) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    // NO_SELECTION is the largest 32-bit value, so the bounds check also covers the state before
    // the first sub-item arrives.
    return _selectedIndex < _subItems.size() ? _subItems[_selectedIndex].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    // An index out of range keeps the current choice. Selecting by index does not run the
    // callback; only activate() does.
    if (index >= _subItems.size()) {
        logWarn("MenuItemToggle: index %u out of %zu sub-items; kept %u", index, _subItems.size(),
                _selectedIndex);
        return;
    }
    MenuItem* current = getSelectedItem();
    MenuItem* next = _subItems[index].get();
    _selectedIndex = index;
    // The same sub-item may stand at two indices; then only the index changes and the child on
    // show stays.
    if (current == next && next->getParent() == this) return;
    // Without cleanup: a sub-item off show keeps its actions for when it comes back.
    if (current && current->getParent() == this) removeChild(current, false);
    if (next->getParent() && next->getParent() != this) {
        logWarn("MenuItemToggle: sub-item belongs to another node; not shown");
        return;
    }
    if (next->getParent() != this) addChild(next);
    Size size = next->getContentSize();
    // The toggle takes the size of the sub-item on show, so its hit area changes with the state. A
    // 120 by 40 sub-item is placed at (60, 20), which fills the toggle exactly given the middle
    // anchor that items start with.
    setContentSize(size);
    next->setPosition(size.width / 2, size.height / 2);
}

void MenuItemToggle::activate() {
    // The base method checks this too, but only after the switch, and a disabled toggle must not
    // change state.
    if (!_enabled) return;
    if (!_subItems.empty()) {
        unsigned current = _selectedIndex == NO_SELECTION ? 0 : _selectedIndex;
        // Wraps at the end: with three sub-items, index 2 gives (2 + 1) % 3 = 0. The switch
        // happens even when no callback is set.
        setSelectedIndex(static_cast<unsigned>((current + 1) % _subItems.size()));
    }
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    // Reaches the sub-item current at this moment, so it has to be called before activate()
    // switches to the next, which is the order Menu keeps when a touch ends.
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // All of them, so the state shown after a switch matches the toggle.
    for (auto& item : _subItems)
        item->setEnabled(enabled);
}

} // namespace engine
