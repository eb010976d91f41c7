// The opacity the player sees on every picture of the menu and its ad displays that fades in or out:
// read on the picture that is drawn, not on the node whose opacity the screen sets.
#include "src/screens/shell/MenuFixture.h"

#include "ads/LumoCrossAdsSide.h"
#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using namespace menutest;

namespace {

// One picture to look at, with the opacity (0 to 255) it must be drawn with when the fade starts
// and when it is over.
struct Picture {
    const char* name;
    // Called once before and once after the fade, so the node is looked up afresh. Null means it
    // is not there, and the test stops at that picture.
    std::function<Node*(SceneMenu*)> find;
    int before, after;
};

struct FadeCase {
    const char* what;
    std::function<void(test::Harness&)> start; // from the menu's set-up to the start of the fade
    double fade;                               // then this long until it is over
    std::vector<Picture> pictures;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.what;
}

// What a menu item shows: its normal image.
Node* shownImage(MenuItem* item) {
    // The cast gives null for an item of another type, and for a null item.
    auto* button = dynamic_cast<MenuItemSprite*>(item);
    return button ? button->getNormalImage() : nullptr;
}

// Searches the direct children alone and tells the marker by its picture name, since it is fetched
// without a name or tag of its own.
Node* adMarker(Node* button) {
    for (auto& child : button->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child.get());
            sprite && sprite->getPictureName() == "internal/AddColor.png")
            return sprite;
    return nullptr;
}

MenuItem* announcementItem(SceneMenu* menu, size_t index) {
    return dynamic_cast<MenuItem*>(menu->announcementMenu->getChildren().at(index).get());
}

// The strip is the first gradient layer directly inside the side panel; without a panel or a strip
// the result is null.
Node* sideStrip(SceneMenu* menu) {
    Node* side = menu->getChildByName("SIDE_ADS");
    if (!side) return nullptr;
    for (auto& child : side->getChildren())
        if (dynamic_cast<LayerGradient*>(child.get())) return child.get();
    return nullptr;
}

// Null until the card is up, so this can be used only after the Back that opens it.
Node* exitCardDimmer(SceneMenu* menu) {
    Node* card = menu->getChildByName(LumoCrossAdsDialog::LAYER_NAME);
    return card ? card->getChildByTag(LumoCrossAdsDialog::DIMMER_TAG) : nullptr;
}

// A node can be flagged visible under a hidden parent, so the whole chain up to the root is
// checked. The node must also be running.
bool drawn(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node->isRunning();
}

void afterEntrance(test::Harness& h) {
    h.advance(1.2);
}

// Closing swaps the two ends: (0, 255, false) expects the panel to go from 255 to 0. The shade has
// its own range and stops at 100, so it stays half transparent when open.
std::vector<Picture> announcementPictures(int hidden, int shown, bool opening) {
    int from = opening ? hidden : shown, to = opening ? shown : hidden;
    int shadeFrom = opening ? 0 : 100, shadeTo = opening ? 100 : 0;
    return {
        {"panel", [](SceneMenu* m) -> Node* { return m->announcementPanel; }, from, to},
        {"close button", [](SceneMenu* m) { return shownImage(announcementItem(m, 0)); }, from, to},
        {"download button", [](SceneMenu* m) { return shownImage(announcementItem(m, 1)); }, from, to},
        {"shade", [](SceneMenu* m) -> Node* { return m->announcementShade; }, shadeFrom, shadeTo},
    };
}

// Cases with an empty start are those whose fade begins with the menu itself; the others first
// wait out the entrance, since input is locked at its beginning.
std::vector<FadeCase> fadeCases() {
    return {
        {"store button",
         [](test::Harness&) {},
         0.75,
         {{"button", [](SceneMenu* m) { return shownImage(m->storeButton); }, 0, 255},
          {"ad marker", [](SceneMenu* m) { return adMarker(m->storeButton); }, 0, 255}}},
        {"announcement opened",
         [](test::Harness& h) {
             afterEntrance(h);
             h.tap(ANNOUNCE);
         },
         0.2, announcementPictures(0, 255, true)},
        {"announcement closed",
         [](test::Harness& h) {
             afterEntrance(h);
             h.tap(ANNOUNCE);
             // Longer than the 0.2 s opening fade, so the closing starts from full opacity.
             h.advance(0.5);
             h.pressBack();
         },
         0.2, announcementPictures(0, 255, false)},
        {"reading-mode buttons",
         [](test::Harness& h) {
             afterEntrance(h);
             h.tap(STORY);
         },
         1.05,
         {{"automatic", [](SceneMenu* m) -> Node* { return m->buttonOtomatis; }, 0, 255},
          {"read alone", [](SceneMenu* m) -> Node* { return m->buttonBacaSendiri; }, 0, 255}}},
        {"game picker heading",
         [](test::Harness& h) {
             afterEntrance(h);
             h.tap(GAMES);
         },
         1.15,
         {{"heading", [](SceneMenu* m) -> Node* { return m->gameHeading; }, 0, 255}}},
        {"side panel strip", [](test::Harness&) {}, 0.45, {{"strip", sideStrip, 0, 155}}},
        {"exit card dimmer",
         [](test::Harness& h) {
             afterEntrance(h);
             h.pressBack();
         },
         0.4,
         {{"dimmer", exitCardDimmer, 0, 125}}},
    };
}

class FadedPicturesTest : public MenuTest, public ::testing::WithParamInterface<FadeCase> {
  protected:
    void TearDown() override {
        // Showing the exit card changes its flags; they are back at their load values for the next test.
        LumoCrossAdsDialog::shouldShowExitAds = true;
        LumoCrossAdsDialog::isShowingExitAds = false;
    }
    // Waiting here would miss the fades that run during the entrance.
    bool waitForEntrance() const override { return false; }
    // Runs before the menu is opened. The pictures must be in the cache by then for the side
    // panel, and without "exit_ads_id" Back would open the plain dialog instead of the card.
    void beforeOpen() override {
        for (const char* unit : LumoCrossAdsSide::UNIT_NAMES)
            cacheUnitPicture(unit);
        cacheUnitPicture("exit_ads_id");
    }
};

TEST_P(FadedPicturesTest, TheDrawnPictureShowsTheFade) {
    const FadeCase& c = GetParam();
    c.start(h);
    // No time passes between the start and this check, so the first values are those before the
    // fade has moved.
    for (const Picture& p : c.pictures) {
        Node* picture = p.find(menu());
        ASSERT_NE(picture, nullptr) << p.name;
        EXPECT_EQ(picture->getDisplayedOpacity(), p.before) << p.name << " before the fade";
    }
    h.advance(c.fade);
    for (const Picture& p : c.pictures) {
        Node* picture = p.find(menu());
        ASSERT_NE(picture, nullptr) << p.name;
        // This holds for pictures that faded out too: they stay visible nodes, and their opacity
        // of 0 alone hides them.
        EXPECT_TRUE(drawn(picture)) << p.name;
        EXPECT_EQ(picture->getDisplayedOpacity(), p.after) << p.name << " after the fade";
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, FadedPicturesTest, ::testing::ValuesIn(fadeCases()), [](const auto& info) {
    std::string name = info.param.what;
    // GoogleTest accepts only letters, digits and underscores in these names, so "reading-mode
    // buttons" becomes "reading_mode_buttons". The cast is needed because isalnum is undefined for
    // negative char values.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

} // namespace
