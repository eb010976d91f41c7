/*
 * Sends touches through the event dispatcher, or calls items directly, and checks which callbacks
 * run, what is selected or shown and whether a touch gets past the menu. The main fixture puts a
 * recording listener at z 0 and the menu at z 1, so the menu is offered a touch first and the
 * listener sees it when the menu does not claim it. A touch selects an item when it begins, moves
 * the selection as it moves and activates the item it ends on. Further tests cover the pictures of
 * an item, the states of a toggle and how opacity, colour and zero scale pass down the tree.
 */
#include "scene/Menu.h"

#include "actions/Actions.h"
#include "base/Log.h"
#include "engine/EngineFixture.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"
#include "support/LogCapture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Layout and hit tests depend on the content size, so the sprite is given one by hand and needs no
// image file.
RefPtr<Sprite> picture(float width, float height) {
    auto sprite = Sprite::create();
    sprite->setContentSize(Size(width, height));
    return sprite;
}

// Makes its own images (normal, then pressed, then disabled), as no temporary goes in as a plain pointer.
RefPtr<MenuItemSprite> buttonOf(float width, float height, int images,
                                MenuItem::Callback callback = nullptr) {
    // The locals keep the pictures alive until the item has taken them as children. A picture
    // beyond the requested number is passed as null and is released when the function returns.
    auto normal = picture(width, height), pressed = picture(width, height), disabled = picture(width, height);
    return MenuItemSprite::create(normal, images > 1 ? pressed.get() : nullptr,
                                  images > 2 ? disabled.get() : nullptr, std::move(callback));
}

// A listener below the menu that records whether a touch got past it.
struct Lower {
    RefPtr<Node> node = Node::create();
    RefPtr<EventListenerTouchOneByOne> listener = EventListenerTouchOneByOne::create();
    std::vector<std::string> seen;

    Lower() {
        listener->setSwallowTouches(true);
        // Both handlers capture this, so the object must stay at one address for as long as the
        // listener is registered. The fixture holds it through a unique_ptr for that reason among
        // others. Returning true claims the touch, without which the end of it would not be
        // reported here.
        listener->onTouchBegan = [this](Touch*, Event*) {
            seen.push_back("began");
            return true;
        };
        listener->onTouchEnded = [this](Touch*, Event*) { seen.push_back("ended"); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                              node.get());
    }
};

class MenuTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        lower = std::make_unique<Lower>();
        menu = Menu::create();
        // A new menu sits at the window centre. Moving it to the origin makes item positions equal
        // to the touch points used in the tests.
        menu->setPosition(Vec2::ZERO);
        scene->addChild(lower->node, 0);
        scene->addChild(menu, 1);
    }
    void TearDown() override {
        // The menu and the listener are released before the base class takes down the engine they
        // are registered with.
        menu.reset();
        lower.reset();
        EngineFixture::TearDown();
    }

    // A 100×100 button centred at the point, counting its activations under the name.
    MenuItemSprite* button(Vec2 at, const std::string& name) {
        // The name is captured by value because the parameter is a reference that may not outlive
        // this call, while the callback runs later.
        auto item = buttonOf(100, 100, 3, [this, name](Ref*) { fired.push_back(name); });
        item->setPosition(at);
        item->setName(name);
        menu->addChild(item);
        // The raw pointer stays valid because the menu now holds the item. It must not be used
        // after removeAllChildren unless something else holds the item.
        return item.get();
    }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    void began(Vec2 p) { dispatcher()->dispatchTouchBegan(p); }
    void moved(Vec2 p) { dispatcher()->dispatchTouchMoved(p); }
    void ended(Vec2 p) { dispatcher()->dispatchTouchEnded(p); }
    void tap(Vec2 p) {
        began(p);
        ended(p);
    }

    // Made after the fixture's fresh director, which it registers with.
    std::unique_ptr<Lower> lower;
    RefPtr<Menu> menu;
    std::vector<std::string> fired;
    using Names = std::vector<std::string>;
};

TEST_F(MenuTest, ATouchThatBeginsAndEndsOnAnItemFiresItOnceAtTheEnd) {
    MenuItem* play = button({200, 200}, "play");
    began({210, 190});
    EXPECT_TRUE(play->isSelected());
    // The button is 100 wide and centred at (200, 200), so it reaches from 150 to 250 both ways
    // and (240, 230) is still on it.
    moved({240, 230});
    EXPECT_TRUE(fired.empty()) << "nothing fires before the finger lifts";
    ended({240, 230});
    EXPECT_EQ(fired, (Names{"play"}));
    EXPECT_FALSE(play->isSelected());
    EXPECT_TRUE(lower->seen.empty()) << "the claimed touch is swallowed";
}

TEST_F(MenuTest, SelectionFollowsTheFingerAndNothingFiresWhenItEndsOffEveryItem) {
    MenuItem* a = button({200, 200}, "a");
    MenuItem* b = button({400, 200}, "b");
    began({200, 200});
    moved({400, 200});
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    // The items cover x from 150 to 250 and from 350 to 450, both at y from 150 to 250, so (300,
    // 500) is on neither.
    moved({300, 500});
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    ended({300, 500});
    EXPECT_TRUE(fired.empty());
}

TEST_F(MenuTest, TheItemUnderTheFingerWhenItLiftsIsTheOneThatFires) {
    button({200, 200}, "a");
    button({400, 200}, "b");
    began({200, 200});
    // Leaving every item must not end the tracking: the touch is still the menu's and can select
    // another item when it comes back.
    moved({700, 700});
    moved({400, 200});
    ended({400, 200});
    EXPECT_EQ(fired, (Names{"b"}));
}

// The finger may lift with no move reported since it went down (a quick flick, a scripted down and up).
TEST_F(MenuTest, WhereTheFingerLiftsDecidesEvenWithoutAMoveBefore) {
    // The right edge of the first item is at 200 + 50 = 250, so the end at x = 251 misses it by
    // one unit. With no move sent, an item chosen at the beginning and never checked again would
    // fire here.
    struct Case {
        const char* what;
        Vec2 end;
        Names fired;
    } cases[] = {
        {"off every item", {700, 700}, {}},
        {"just outside the item", {251, 200}, {}},
        {"on another item", {400, 200}, {"b"}},
        {"on the item it began on", {240, 230}, {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        menu->removeAllChildren();
        fired.clear();
        MenuItem* a = button({200, 200}, "a");
        button({400, 200}, "b");
        began({200, 200});
        ended(c.end);
        EXPECT_EQ(fired, c.fired);
        EXPECT_FALSE(a->isSelected());
    }
}

TEST_F(MenuTest, ACancelledTouchUnselectsWithoutFiring) {
    MenuItem* item = button({200, 200}, "a");
    began({200, 200});
    dispatcher()->dispatchTouchCancelled();
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(fired.empty());
}

// A second finger (or a down without its up) ends the first touch without firing; the menu then follows
// the new one as if it were the only one.
TEST_F(MenuTest, ATouchThatBeginsWhileAnotherIsDownEndsTheFirstAndIsFollowedItself) {
    MenuItem* a = button({200, 200}, "a");
    button({400, 200}, "b");
    began({200, 200});
    // No end is sent for the first touch, so its selection has to be undone by this second
    // beginning.
    began({400, 200});
    EXPECT_FALSE(a->isSelected());
    ended({400, 200});
    EXPECT_EQ(fired, (Names{"b"}));
    // A full tap afterwards shows that no trace of the abandoned touch keeps the menu from
    // claiming a new one.
    tap({200, 200});
    EXPECT_EQ(fired, (Names{"b", "a"}));
}

TEST_F(MenuTest, ATouchOffEveryItemIsLeftToTheListenersBelow) {
    button({200, 200}, "a");
    tap({600, 600});
    // The listener gets both events, so the menu has to decline at the beginning; a touch it
    // claimed and then ignored would leave this list empty.
    EXPECT_EQ(lower->seen, (Names{"began", "ended"}));
    EXPECT_TRUE(fired.empty());
}

TEST_F(MenuTest, NothingIsClaimedWhileTheItemOrTheMenuCannotBeTouched) {
    struct Case {
        const char* what;
        // Applies the one change under test to a menu that would otherwise react to the tap.
        std::function<void(Menu*, MenuItem*, Node* holder)> make;
    } cases[] = {
        {"disabled item", [](Menu*, MenuItem* item, Node*) { item->setEnabled(false); }},
        {"hidden item", [](Menu*, MenuItem* item, Node*) { item->setVisible(false); }},
        {"disabled menu", [](Menu* m, MenuItem*, Node*) { m->setEnabled(false); }},
        {"hidden menu", [](Menu* m, MenuItem*, Node*) { m->setVisible(false); }},
        {"hidden ancestor", [](Menu*, MenuItem*, Node* holder) { holder->setVisible(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The menu sits in a holder node so that an ancestor other than the scene can be hidden.
        auto holder = Node::create();
        scene->addChild(holder, 2);
        RefPtr<Menu> own = Menu::create();
        // The holder also stays at its default position, so the item at (300, 300) is right under
        // the tap. The fixture's own menu is empty and lets the touch through to the lower
        // listener.
        own->setPosition(Vec2::ZERO);
        holder->addChild(own);
        bool hit = false;
        auto item = buttonOf(100, 100, 1, [&](Ref*) { hit = true; });
        item->setPosition(300, 300);
        own->addChild(item);
        c.make(own.get(), item.get(), holder.get());
        lower->seen.clear();
        tap({300, 300});
        EXPECT_FALSE(hit);
        EXPECT_FALSE(item->isSelected());
        EXPECT_EQ(lower->seen, (Names{"began", "ended"}));
        // Takes the menu out before the next round. Its callback refers to the local flag of this
        // round, and a menu left behind would still be offered the later taps.
        holder->removeFromParent();
    }
}

TEST_F(MenuTest, OfOverlappingItemsTheOneDrawnOnTopWins) {
    struct Case {
        const char* what;
        int firstZ, secondZ;
        const char* winner;
    } cases[] = {
        {"same z: added later is on top", 0, 0, "second"},
        {"higher z is on top", 5, 0, "first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        menu->removeAllChildren();
        fired.clear();
        button({200, 200}, "first")->setLocalZOrder(c.firstZ);
        button({250, 200}, "second")->setLocalZOrder(c.secondZ);
        // The first item covers x from 150 to 250 and the second from 200 to 300, so x = 225 lies
        // on both and only the drawing order can decide.
        tap({225, 200});
        EXPECT_EQ(fired, (Names{c.winner}));
    }
}

TEST_F(MenuTest, HitAreaIsTheItemsBoundingBoxInTheMenu) {
    // 100×100 at (200, 200), anchor (0, 0.5), scale 2: x from 200 to 400, y from 100 to 300.
    MenuItem* item = button({200, 200}, "a");
    item->setAnchorPoint({0, 0.5f});
    item->setScale(2);
    // The scaled size is 200 by 200. The anchor puts the left edge at 200 - 0 × 200 = 200 and the
    // bottom at 200 - 0.5 × 200 = 100.
    EXPECT_EQ(item->rect(), Rect(200, 100, 200, 200));
    // The points lie one unit inside or outside the edges. The last one, (150, 200), would be a
    // hit if the anchor were still the middle, since the box would then run from x = 100 to 300.
    struct Case {
        Vec2 at;
        bool hits;
    } cases[] = {{{201, 101}, true},
                 {{399, 299}, true},
                 {{199, 200}, false},
                 {{300, 301}, false},
                 {{150, 200}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        fired.clear();
        tap(c.at);
        EXPECT_EQ(!fired.empty(), c.hits);
    }
}

TEST_F(MenuTest, AMenuLeftWhereCreateDidCountsItemPositionsFromTheWindowCentre) {
    RefPtr<Menu> centred = Menu::create();
    scene->addChild(centred, 2);
    bool hit = false;
    auto item = buttonOf(40, 40, 1, [&](Ref*) { hit = true; });
    item->setPosition(100, 0);
    centred->addChild(item);
    Size win = director()->getWinSize();
    EXPECT_EQ(centred->getContentSize(), win);
    // The item's offset of (100, 0) is added to half the window size, so the tap follows the real
    // window size and no fixed resolution is assumed.
    tap({win.width / 2 + 100, win.height / 2});
    EXPECT_TRUE(hit);
}

TEST_F(MenuTest, ACallbackThatRemovesItsMenuEndsTheTouchCleanly) {
    // The weak pointer watches the menu without keeping it alive. The callback drops both the
    // scene's and the fixture's reference while the menu is still handling the touch, so the menu
    // has to survive until the callback returns and then go.
    WeakPtr<Menu> watch(menu.get());
    auto item = buttonOf(100, 100, 2, [this](Ref*) {
        menu->removeFromParent();
        menu.reset();
    });
    item->setPosition(200, 200);
    menu->addChild(item);
    tap({200, 200});
    EXPECT_FALSE(watch) << "the menu is gone once the callback has returned";
    tap({200, 200});
    EXPECT_EQ(lower->seen, (Names{"began", "ended"})) << "the next touch finds no menu";
}

TEST_F(MenuTest, ItemsGivenAtCreationBecomeItsChildren) {
    auto a = buttonOf(10, 10, 1);
    auto b = buttonOf(10, 10, 1);
    auto m = Menu::create(a, b, nullptr);
    // The closing null adds no child, hence two and not three.
    ASSERT_EQ(m->getChildrenCount(), 2u);
    EXPECT_EQ(m->getChildren()[0].get(), a.get());
    EXPECT_EQ(m->getChildren()[1].get(), b.get());
}

// --- MenuItemSprite

class MenuItemSpriteTest : public test::EngineFixture {};

TEST_F(MenuItemSpriteTest, ShowsTheImageOfItsStateAndFallsBackToTheNormalOne) {
    struct Case {
        const char* what;
        bool withSelected, withDisabled;
        bool select, enable;
        const char* shown;
    } cases[] = {
        {"normal", true, true, false, true, "normal"},
        {"selected", true, true, true, true, "selected"},
        {"selected without image", false, true, true, true, "normal"},
        {"disabled", true, true, false, false, "disabled"},
        {"disabled without image", true, false, false, false, "normal"},
        {"disabled wins over selected", true, true, true, false, "disabled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto normal = picture(80, 60), selected = picture(80, 60), disabled = picture(80, 60);
        normal->setName("normal");
        selected->setName("selected");
        disabled->setName("disabled");
        auto item = MenuItemSprite::create(normal, c.withSelected ? selected.get() : nullptr,
                                           c.withDisabled ? disabled.get() : nullptr);
        // The item is selected before it is enabled or disabled, so the last case has both
        // conditions at once and tests which of them wins.
        if (c.select) item->selected();
        item->setEnabled(c.enable);
        // Collects every visible picture rather than asking for the expected one, so two pictures
        // shown at the same time fail too.
        std::vector<std::string> visible;
        for (auto& child : item->getChildren())
            if (child->isVisible()) visible.push_back(child->getName());
        EXPECT_EQ(visible, (std::vector<std::string>{c.shown}));
    }
}

TEST_F(MenuItemSpriteTest, ImagesFillTheItemFromTheirOwnPositions) {
    auto normal = picture(80, 60), pressed = picture(72, 54);
    // The offset centres the smaller picture: (80 - 72) / 2 = 4 and (60 - 54) / 2 = 3. The item
    // takes its size from the normal picture and must leave this offset alone.
    pressed->setPosition(4, 3);
    auto item = MenuItemSprite::create(normal, pressed);
    EXPECT_EQ(item->getContentSize(), Size(80, 60));
    EXPECT_EQ(item->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(normal->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(normal->getBoundingBox(), Rect(0, 0, 80, 60));
    EXPECT_EQ(pressed->getBoundingBox(), Rect(4, 3, 72, 54));
}

TEST_F(MenuItemSpriteTest, ReinitialisingReplacesImagesAndCallback) {
    int oldCalls = 0, newCalls = 0;
    auto item = buttonOf(80, 60, 3, [&](Ref*) { ++oldCalls; });
    // The locals of buttonOf are gone by now, so the item holds the last reference to its old
    // picture. The weak pointer turns empty only if initialising again lets go of it.
    WeakPtr<Node> oldNormal(item->getNormalImage());
    auto normal = picture(30, 20), selected = picture(30, 20);
    EXPECT_TRUE(item->initWithNormalSprite(normal, selected, nullptr, [&](Ref*) { ++newCalls; }));
    EXPECT_FALSE(oldNormal) << "the old images leave the item";
    EXPECT_EQ(item->getChildrenCount(), 2u);
    EXPECT_EQ(item->getNormalImage(), normal.get());
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    EXPECT_EQ(item->getContentSize(), Size(30, 20));
    item->activate();
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
}

TEST_F(MenuItemSpriteTest, OnePictureForNormalAndPressedStaysShownInBothStates) {
    auto same = picture(50, 50);
    // Showing one picture and hiding the other would act on the same node here, and depending on
    // the order could leave nothing visible.
    auto item = MenuItemSprite::create(same, same);
    EXPECT_EQ(item->getChildrenCount(), 1u);
    item->selected();
    EXPECT_TRUE(same->isVisible());
    item->unselected();
    EXPECT_TRUE(same->isVisible());
}

TEST_F(MenuItemSpriteTest, AnImageOwnedElsewhereIsRefusedWithALogLine) {
    test::LogCapture logs;
    auto owner = Node::create();
    auto taken = picture(10, 10);
    owner->addChild(taken);
    auto item = buttonOf(50, 50, 1);
    item->setSelectedImage(taken);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    // The picture must stay with its owner, because a node can have one parent only and moving it
    // would quietly change the other tree.
    EXPECT_EQ(taken->getParent(), owner.get());
    EXPECT_EQ(logs.count(LogPriority::Warn), 1u);
}

TEST_F(MenuItemSpriteTest, ADisabledItemDoesNotRunItsCallback) {
    int calls = 0;
    // Adds 1 only when a sender is passed, so the count of 1 at the end also proves that the
    // callback received one.
    auto item = buttonOf(50, 50, 1, [&](Ref* sender) { calls += sender != nullptr; });
    item->setEnabled(false);
    item->activate();
    EXPECT_EQ(calls, 0);
    item->setEnabled(true);
    item->activate();
    EXPECT_EQ(calls, 1);
}

// --- MenuItemToggle

class MenuItemToggleTest : public test::EngineFixture {
  protected:
    // Kept alive by the fixture, so the toggle can be handed plain pointers.
    MenuItemSprite* state(float width) {
        // The returned pointer refers to the item and not to a slot of the vector, so it survives
        // when the vector grows. Braced lists are evaluated from left to right, so in {state(60),
        // state(80)} the item 60 wide is states[0].
        states.push_back(buttonOf(width, 40, 2));
        return states.back().get();
    }
    std::vector<RefPtr<MenuItemSprite>> states;
};

TEST_F(MenuItemToggleTest, ActivationMovesToTheNextStateBeforeTheCallbackAndWraps) {
    std::vector<unsigned> seen;
    // Declared before it is assigned, as the callback refers to the toggle that is only then being
    // created.
    RefPtr<MenuItemToggle> toggle;
    toggle = MenuItemToggle::createWithCallback(
        [&](Ref* sender) {
            EXPECT_EQ(sender, toggle.get());
            seen.push_back(toggle->getSelectedIndex());
        },
        {state(60), state(80), state(100)});
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    for (int i = 0; i < 4; ++i)
        toggle->activate();
    // With three states the index runs 0, 1, 2 and back to 0. The first value seen is 1 and not 0,
    // which shows that the switch comes before the call.
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 2, 0, 1}));
}

TEST_F(MenuItemToggleTest, OnlyTheCurrentStateIsShownAndSizesTheToggle) {
    auto toggle = MenuItemToggle::createWithCallback(nullptr, {state(60), state(80)});
    toggle->setSelectedIndex(1);
    ASSERT_EQ(toggle->getChildrenCount(), 1u);
    EXPECT_EQ(toggle->getChildren()[0].get(), states[1].get());
    EXPECT_EQ(toggle->getSelectedItem(), states[1].get());
    EXPECT_EQ(toggle->getContentSize(), Size(80, 40));
    EXPECT_EQ(states[1]->getBoundingBox(), Rect(0, 0, 80, 40)) << "the state fills the toggle";
    // The hidden state is detached from the tree and not merely invisible, so it needs an owner
    // other than its parent; here the fixture is one.
    EXPECT_EQ(states[0]->getParent(), nullptr);
}

TEST_F(MenuItemToggleTest, StateChangesReachTheCurrentSubItem) {
    auto toggle = MenuItemToggle::createWithCallback(nullptr, {state(60), state(80)});
    toggle->selected();
    EXPECT_TRUE(states[0]->isSelected());
    EXPECT_TRUE(states[0]->getSelectedImage()->isVisible());
    toggle->unselected();
    EXPECT_FALSE(states[0]->isSelected());
    toggle->setEnabled(false);
    // The second state was not shown when the toggle was disabled, so it has to receive the flag
    // as it is switched in.
    toggle->setSelectedIndex(1);
    EXPECT_FALSE(toggle->getSelectedItem()->isEnabled());
}

TEST_F(MenuItemToggleTest, ADisabledToggleNeitherSwitchesNorCalls) {
    int calls = 0;
    auto toggle = MenuItemToggle::createWithCallback([&](Ref*) { ++calls; }, {state(60), state(80)});
    toggle->setEnabled(false);
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(calls, 0);
}

TEST_F(MenuItemToggleTest, AnIndexPastTheLastStateIsIgnored) {
    auto toggle = MenuItemToggle::createWithCallback(nullptr, {state(60), state(80)});
    toggle->setSelectedIndex(1);
    // Two states allow the indices 0 and 1. Starting from 1 tells an ignored index apart from one
    // that falls back to 0.
    toggle->setSelectedIndex(2);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_EQ(toggle->getChildren()[0].get(), states[1].get());
}

TEST_F(MenuItemToggleTest, ATapInAMenuSwitchesTheToggle) {
    RefPtr<Menu> menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    scene->addChild(menu);
    // No state has the index 99, so the value would give away a callback that never ran.
    unsigned last = 99;
    RefPtr<MenuItemToggle> toggle;
    toggle = MenuItemToggle::createWithCallback([&](Ref*) { last = toggle->getSelectedIndex(); },
                                                {state(60), state(80)});
    toggle->setPosition(300, 300);
    menu->addChild(toggle);
    auto* dispatcher = director()->getEventDispatcher();
    dispatcher->dispatchTouchBegan({300, 300});
    EXPECT_TRUE(states[0]->isSelected());
    dispatcher->dispatchTouchEnded({300, 300});
    EXPECT_EQ(last, 1u);
    // The first state is no longer the one shown, yet its selection must be undone, or it would
    // look pressed when the toggle comes back to it.
    EXPECT_FALSE(states[0]->isSelected());
}

} // namespace

// --- colour and opacity reaching what a menu shows

class MenuCascadeTest : public test::EngineFixture {};

TEST_F(MenuCascadeTest, FadesAndTintsOfMenusAndButtonsReachThePicturesDrawn) {
    struct Built {
        // Owns the whole tree. The two raw pointers below point into it and are valid for as long
        // as this reference is held.
        RefPtr<Menu> menu;
        Node* faded;   // the node whose opacity and colour are set
        Node* picture; // a picture the player sees
        std::function<void()> afterFade = nullptr;
    };
    // Unlike in the toggle fixture, nothing outside the toggle holds the two states once this
    // returns, so the toggle itself must keep the one that is not shown. When the menu is faded,
    // the picture watched is that of the first state; otherwise it is that of the second.
    auto toggleIn = [](bool faded) {
        auto on = buttonOf(50, 50, 2), off = buttonOf(50, 50, 2);
        auto toggle = MenuItemToggle::createWithCallback(nullptr, {on.get(), off.get()});
        auto menu = Menu::create(toggle);
        if (faded) return Built{menu, menu.get(), on->getNormalImage()};
        // The state switched in after the fade takes the toggle's look.
        MenuItemToggle* raw = toggle.get();
        return Built{menu, raw, off->getNormalImage(), [raw] { raw->setSelectedIndex(1); }};
    };
    struct Case {
        const char* what;
        std::function<Built()> build;
    } cases[] = {
        {"button",
         [] {
             auto item = buttonOf(50, 50, 3);
             return Built{Menu::create(item.get()), item.get(), item->getNormalImage()};
         }},
        {"menu of a button",
         [] {
             auto item = buttonOf(50, 50, 3);
             auto menu = Menu::create(item.get());
             return Built{menu, menu.get(), item->getNormalImage()};
         }},
        {"menu of a toggle", [&] { return toggleIn(true); }},
        {"toggle, state shown after a switch", [&] { return toggleIn(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Built built = c.build();
        // Fading to 0 before the switch tests that a state takes over the look when it is
        // attached. The change to 128 after it tests that later changes also reach it. No menu
        // here is in a scene, so the values must pass down without a frame being run.
        built.faded->setOpacity(0);
        if (built.afterFade) built.afterFade();
        EXPECT_EQ(built.picture->getDisplayedOpacity(), 0);
        built.faded->setOpacity(128);
        built.faded->setColor({255, 0, 128});
        EXPECT_EQ(built.picture->getDisplayedOpacity(), 128);
        EXPECT_EQ(built.picture->getDisplayedColor(), Color3B(255, 0, 128));
    }
}

TEST_F(MenuCascadeTest, AFadeActionOnAButtonReachesItsPressedAndDisabledPicturesToo) {
    auto item = buttonOf(50, 50, 3);
    RefPtr<Menu> menu = Menu::create(item.get());
    scene->addChild(menu);
    // Starts the fade from nothing. The pressed and disabled pictures are hidden all the while,
    // but must follow, or they would appear at a stale opacity when shown.
    item->setOpacity(0);
    item->runAction(FadeIn::create(0.5f));
    // This is the first half of the 30 frames run in this test, which together complete the fade
    // of 0.5 seconds. Halfway the opacity is 255 / 2 = 127.5, and the tolerance of 1 allows for
    // rounding.
    frames(15);
    for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
        EXPECT_NEAR(image->getDisplayedOpacity(), 127, 1);
    frames(15);
    for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
        EXPECT_EQ(image->getDisplayedOpacity(), 255);
}

// --- what has no size on screen

TEST_F(MenuTest, NothingWithoutSizeOnScreenIsHit) {
    // A scale of 0 in either direction has no inverse, so a touch point cannot be converted into
    // the coordinates of the node. Each case must therefore count as a miss and not give an
    // arbitrary position.
    struct Case {
        const char* what;
        Vec2 parentScale, itemScale;
    } cases[] = {
        {"menu in a parent scaled to 0", {0, 0}, {1, 1}},
        {"menu in a parent flattened", {0, 1}, {1, 1}},
        {"item scaled to 0", {1, 1}, {0, 0}},
        {"item flattened", {1, 1}, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A panel before it pops in: scaled about its centre, at the window centre.
        auto panel = Node::create();
        panel->setContentSize({1024, 768});
        panel->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        // At full scale the panel's lower left corner lies at (512 - 1024 / 2, 384 - 768 / 2) =
        // (0, 0), so the item at (300, 300) has the same position in the window.
        panel->setPosition(512, 384);
        scene->addChild(panel, 2);
        RefPtr<Menu> own = Menu::create();
        own->setPosition(Vec2::ZERO);
        panel->addChild(own);
        bool hit = false;
        auto item = buttonOf(100, 100, 1, [&](Ref*) { hit = true; });
        item->setPosition(300, 300);
        own->addChild(item);
        panel->setScale(c.parentScale.x, c.parentScale.y);
        item->setScale(c.itemScale.x, c.itemScale.y);
        lower->seen.clear();
        // The points are where the item is at full size, the panel's centre, onto which everything
        // shrinks at scale 0, and the origin. An item scaled to 0 shrinks onto the first point
        // exactly, so a box of no size must not count as hit there.
        for (Vec2 at : {Vec2(300, 300), Vec2(512, 384), Vec2(0, 0)})
            tap(at);
        EXPECT_FALSE(hit);
        // Three taps of a beginning and an end each make six events.
        EXPECT_EQ(lower->seen.size(), 6u) << "every tap went on below";
        // Restoring the scales and tapping again shows that the misses came from the scale and not
        // from a badly placed item.
        panel->setScale(1);
        item->setScale(1);
        tap({300, 300});
        EXPECT_TRUE(hit) << "at full size it is hit";
        panel->removeFromParent();
    }
}
