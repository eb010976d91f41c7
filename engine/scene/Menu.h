#pragma once

#include "director/EventListener.h"
#include "scene/Layer.h"
#include "scene/MenuItem.h"

#include <concepts>
#include <vector>

namespace engine {

// A full-window layer that turns touches into item activations. It sits at the window centre with its
// anchor ignored, so item positions count from the centre until the caller moves it (usually to (0, 0)).
// A touch that begins on an item is the menu's; the item under the finger when it lifts fires.
class Menu : public Layer {
  public:
    static RefPtr<Menu> create();
    static RefPtr<Menu> createWithArray(const std::vector<RefPtr<MenuItem>>& items);
    // Menu::create(a, b, c) or the classic Menu::create(a, b, nullptr); null items are skipped.
    template <class... Items>
    requires(sizeof...(Items) > 0 && (std::convertible_to<Items, RefPtr<MenuItem>> &&
                                      ...)) static RefPtr<Menu> create(Items&&... items) {
        return createWithArray({RefPtr<MenuItem>(std::forward<Items>(items))...});
    }

    const char* typeName() const override { return "Menu"; }
    bool init() override;
    bool initWithArray(const std::vector<RefPtr<MenuItem>>& items);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

  private:
    // Topmost visible, enabled item under the touch, or null.
    MenuItem* itemForTouch(const Touch* touch) const;
    // Selects the item under the touch, unselecting the one before.
    void followTouch(const Touch* touch);
    void stopTracking();

    bool _enabled = true;
    bool _tracking = false;
    // Held, not observed: the item's callback may tear down the menu that owns it.
    RefPtr<MenuItem> _selectedItem;
    RefPtr<EventListenerTouchOneByOne> _listener;
};

} // namespace engine
