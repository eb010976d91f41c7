#pragma once

#include "scene/Node.h"

#include <functional>
#include <vector>

namespace engine {

// Something a Menu can hit and fire. The menu decides when; the item only knows its state.
class MenuItem : public Node {
  public:
    using Callback = std::function<void(Ref* sender)>;

    MenuItem();
    const char* typeName() const override { return "MenuItem"; }

    void setCallback(Callback callback) { _callback = std::move(callback); }
    // Runs the callback with this item as sender, only while enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // The hit area in the parent's (the menu's) space.
    Rect rect() const { return getBoundingBox(); }

  protected:
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};

// A button of up to three images: normal, selected (pressed) and disabled.
class MenuItemSprite : public MenuItem {
  public:
    static RefPtr<MenuItemSprite> create(const RefPtr<Node>& normal, const RefPtr<Node>& selected,
                                         const RefPtr<Node>& disabled = nullptr, Callback callback = nullptr);
    static RefPtr<MenuItemSprite> create(const RefPtr<Node>& normal, const RefPtr<Node>& selected,
                                         Callback callback);
    const char* typeName() const override { return "MenuItemSprite"; }

    // Also re-initialises a live button: the old images leave, the new ones and the callback take over.
    bool initWithNormalSprite(const RefPtr<Node>& normal, const RefPtr<Node>& selected,
                              const RefPtr<Node>& disabled, Callback callback);

    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }
    void setNormalImage(const RefPtr<Node>& image);
    void setSelectedImage(const RefPtr<Node>& image);
    void setDisabledImage(const RefPtr<Node>& image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    void replaceImage(Node*& slot, const RefPtr<Node>& held);
    bool holdsImage(const Node* image) const;
    void updateImagesVisibility();

    // Children of this item, so plain pointers: the child list owns them.
    Node* _normalImage = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

// Cycles through sub-items on each activation; only the current one is on show.
class MenuItemToggle : public MenuItem {
  public:
    static RefPtr<MenuItemToggle> createWithCallback(Callback callback,
                                                     const std::vector<RefPtr<MenuItem>>& items);
    const char* typeName() const override { return "MenuItemToggle"; }

    void addSubItem(MenuItem* item);
    unsigned getSelectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(unsigned index);
    MenuItem* getSelectedItem() const;

    // Moves to the next state first, so the callback reads the new index.
    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    static constexpr unsigned NO_SELECTION = 0xffffffff;

  private:
    std::vector<RefPtr<MenuItem>> _subItems;
    unsigned _selectedIndex = NO_SELECTION;
};

} // namespace engine
