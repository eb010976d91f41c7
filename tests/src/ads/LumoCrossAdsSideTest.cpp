/*
 * Checks the promotion panel that a screen adds to one of its layers: a strip of four unit icons
 * with a more-apps button. The strip depends on the cache, so the tests first store some or all of
 * the unit pictures, then add the panel and look it up again by its name in the layer. With four
 * good pictures the panel slides in, the icons pop up and one view per unit is sent; with fewer,
 * the button stands alone and nothing is counted. Layout and animation are read from the scene
 * tree after stepping simulated time, views and clicks from the test server and the harness.
 */
#include "ads/LumoCrossAdsSide.h"
#include "ads/LumoCrossAds.h"
#include "app/StartHook.h"
#include "app/StoryApp.h"
#include "common/BuildSettings.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "scene/Layer.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"
#include "src/ads/AdsTestSupport.h"
#include "src/screens/shell/MenuFixture.h"
#include "support/Harness.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Gives each test a running scene with one empty layer to put the panel on. `layer` is a plain
// pointer: the scene holds the reference, so it is valid as long as that scene lives.
class LumoCrossAdsSideTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildSettings::set(BuildSettings::Key::CrossPromotionUrl, server.base());
        if (!Application::getInstance()) pupilandStartHook(nullptr);
        auto scene = Scene::create();
        auto made = Layer::create();
        layer = made.get();
        scene->addChild(made);
        h.run(scene);
    }

    // Stores the pictures of the first `count` names in UNIT_NAMES; cache(3) leaves just the
    // fourth one missing.
    void cache(int count) {
        for (int i = 0; i < count; ++i)
            menutest::cacheUnitPicture(LumoCrossAdsSide::UNIT_NAMES[i]);
    }
    Node* panel() const { return layer->getChildByName(LumoCrossAdsSide::LAYER_NAME); }
    // Finds the unit icons anywhere in the tree by the start of their name. rfind with position 0
    // can match only at the beginning, and the cast drops nodes of that name that are not menu
    // items.
    std::vector<MenuItem*> icons() const {
        std::vector<MenuItem*> out;
        for (Node* n : h.nodes())
            if (n->getName().rfind("icon_ads", 0) == 0)
                if (auto* item = dynamic_cast<MenuItem*>(n)) out.push_back(item);
        return out;
    }
    int views() const { return server.countPrefix("/cross/v2/ads_view/"); }

    test::TestHttpServer server;
    test::Harness h;
    Layer* layer = nullptr;
};
} // namespace

TEST_F(LumoCrossAdsSideTest, WithoutAllFourPicturesOnlyTheMoreAppsButtonStandsStill) {
    for (int cached : {0, 3}) {
        SCOPED_TRACE(cached);
        // Three of four is the case next to the limit: a partly filled cache must look the same as
        // an empty one.
        cache(cached);
        LumoCrossAdsSide::add(layer, LumoCrossAdsSide::Position::Left, 0);
        ASSERT_NE(panel(), nullptr);
        EXPECT_TRUE(icons().empty());
        EXPECT_FLOAT_EQ(panel()->getPositionX(), 0) << "no entrance";
        EXPECT_TRUE(h.findByPicture("internal/PanelGameAd.png").empty());
        EXPECT_EQ(panel()->getNumberOfRunningActions(), 0u);
        // Requests run on worker threads, so they are waited for before the absence of views is
        // checked.
        ASSERT_TRUE(adstest::settleTransfers());
        EXPECT_EQ(views(), 0);
        // The panel is taken away so that the next round builds a new one on the same layer.
        layer->removeAllChildren();
    }
}

TEST_F(LumoCrossAdsSideTest, AnErrorPageCachedAsAPictureCountsAsMissing) {
    cache(4);
    // The file exists and is not empty but holds text. One such file among four is enough to take
    // away the whole strip, not just its own icon.
    FileUtils::getInstance()->writeStringToFile("<html><body>Not Found</body></html>",
                                                LumoCrossAds::imagePath("icon_ads3"));
    LumoCrossAdsSide::add(layer, LumoCrossAdsSide::Position::Left, 0);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(icons().empty());
    EXPECT_TRUE(h.findByPicture("internal/PanelGameAd.png").empty());
    ASSERT_TRUE(adstest::settleTransfers());
    EXPECT_EQ(views(), 0);
}

TEST_F(LumoCrossAdsSideTest, WithAllFourTheStripCountsFourViewsInOrderAndPopsIn) {
    cache(4);
    // The views carry the ids listed in adsVector, so units 11 to 14 are listed by hand here and
    // the vector, which is shared static state, is emptied again below.
    LumoCrossAds::adsVector.clear();
    for (int i = 0; i < 4; ++i)
        LumoCrossAds::adsVector.push_back({11 + i, LumoCrossAdsSide::UNIT_NAMES[i], ""});
    LumoCrossAdsSide::add(layer, LumoCrossAdsSide::Position::Left, 0);
    std::vector<MenuItem*> shown = icons();
    ASSERT_EQ(shown.size(), 4u);
    ASSERT_TRUE(adstest::settle([this] { return views() == 4; }));
    // One view per unit (the requests travel on worker threads, so their arrival order is not fixed).
    for (int id = 11; id <= 14; ++id)
        EXPECT_EQ(server.countPrefix("/cross/v2/ads_view/" + std::to_string(id) + "/"), 1) << id;
    LumoCrossAds::adsVector.clear();
    EXPECT_EQ(panel()->getPositionX(), -130) << "starts off the edge";

    // The panel holds its place for the first 0.25 s and covers the 130 units to its final
    // position by 0.4 s.
    h.advance(0.25);
    EXPECT_NEAR(panel()->getPositionX(), -130, 0.5);
    h.advance(0.15);
    EXPECT_NEAR(panel()->getPositionX(), 0, 0.5) << "in by 0.4 s";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->getName(), LumoCrossAdsSide::UNIT_NAMES[i]);
    }
    EXPECT_FLOAT_EQ(shown[3]->getScale(), 0) << "the last pops at 0.55 s";
    // This brings the clock to 1.1 s, well after the last icon has begun to pop at 0.55 s.
    h.advance(0.7);
    for (MenuItem* icon : shown)
        EXPECT_NEAR(icon->getScale(), 1, 0.01);
    // The first icon stands highest, and the lower edge of the last one, its middle less half its
    // height, has to stay above the panel's bottom.
    EXPECT_GT(shown[0]->getPositionY(), shown[3]->getPositionY());
    EXPECT_GT(shown[3]->getPositionY() - shown[3]->getContentSize().height / 2, 0)
        << "all four fit the strip";

    // Icon positions are relative to the panel, while a tap takes world coordinates. The unit list
    // was emptied above, so just the click path is compared and not the id in it.
    h.tap(panel()->convertToWorldSpace(shown[2]->getPosition()));
    ASSERT_FALSE(h.openedUrls().empty());
    EXPECT_NE(h.openedUrls().back().find("/cross/v2/ads_click/"), std::string::npos);
}

TEST_F(LumoCrossAdsSideTest, TheMoreAppsIconCyclesOnceASecond) {
    LumoCrossAdsSide::add(layer, LumoCrossAdsSide::Position::Left, 0);
    // Reads the number in the picture's name, the one character before a four-character extension:
    // for "IconMore1.png" with 13 characters it takes the one at index 8, "1". Without such a
    // sprite it returns an empty string, which fails the comparisons below.
    auto iconShown = [this] {
        for (Node* n : h.nodes())
            if (auto* s = dynamic_cast<Sprite*>(n);
                s && s->getPictureName().find("IconMore") != std::string::npos)
                return s->getPictureName().substr(s->getPictureName().size() - 5, 1);
        return std::string();
    };
    EXPECT_EQ(iconShown(), "1");
    // The last step goes from 4 back to 1, which shows that the cycle closes.
    for (const char* next : {"2", "3", "4", "1"}) {
        h.advance(1);
        EXPECT_EQ(iconShown(), next);
    }
}

TEST_F(LumoCrossAdsSideTest, HiddenItIsNeitherDrawnNorTappableAndALayerWithoutOneIsLeftAlone) {
    LumoCrossAdsSide::setVisible(layer, false); // no panel yet: nothing happens
    EXPECT_FALSE(LumoCrossAdsSide::isVisible(layer));
    EXPECT_EQ(LumoCrossAdsSide::getZOrder(layer), 0);

    LumoCrossAdsSide::add(layer, LumoCrossAdsSide::Position::Left, 3);
    EXPECT_EQ(LumoCrossAdsSide::getZOrder(layer), 3);
    LumoCrossAdsSide::setVisible(layer, false);
    // The same point is tapped twice. The second tap, with the panel visible, proves that the
    // point does hit the button, so the first one failed because the panel was hidden.
    h.tap({65, 693});
    h.frames(1);
    EXPECT_FALSE(Director::getInstance()->isInTransition());
    LumoCrossAdsSide::setVisible(layer, true);
    h.tap({65, 693});
    h.frames(1);
    EXPECT_TRUE(Director::getInstance()->isInTransition()) << "the more-apps road";
}

TEST_F(LumoCrossAdsSideTest, TheMoreAppsButtonFadesToTheMoreAppsPage) {
    LumoCrossAdsSide::add(layer, LumoCrossAdsSide::Position::Left, 0);
    h.tap({65, 693});
    h.frames(1);
    // One frame after the tap the running scene is the transition itself; the more-apps page takes
    // its place when the fade has run its 0.25 s.
    auto* fade = dynamic_cast<TransitionFade*>(h.runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_DOUBLE_EQ(fade->duration(), 0.25);
    h.advance(0.25);
    EXPECT_EQ(h.screenClass(), "SceneMore");
    ASSERT_FALSE(h.sounds().empty());
    EXPECT_EQ(h.sounds().back().file, "sfx/touch.ogg");
}

// The horizontal strips run out to their right over a gradient of their end colour; the left one has none.
TEST_F(LumoCrossAdsSideTest, TopAndBottomStripsEndInAFadingTail) {
    cache(4);
    struct Case {
        LumoCrossAdsSide::Position position;
        bool tail;
        float y;
    };
    // A strip is 130 units high, so the top one lies at 768 - 130 = 638. The y of the left case is
    // not compared, as only strips with a tail are measured.
    for (const Case& c : {Case{LumoCrossAdsSide::Position::Top, true, 768 - 130},
                          Case{LumoCrossAdsSide::Position::Bottom, true, 0},
                          Case{LumoCrossAdsSide::Position::Left, false, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.position));
        LumoCrossAdsSide::add(layer, c.position, 0);
        std::vector<LayerGradient*> gradients;
        for (auto& child : panel()->getChildren())
            if (auto* g = dynamic_cast<LayerGradient*>(child.get())) gradients.push_back(g);
        ASSERT_EQ(gradients.size(), c.tail ? 2u : 1u);
        if (c.tail) {
            // The two gradients are told apart by their starting alpha, 255 for the strip and 155
            // for the tail, so the test does not depend on the order in which they were added.
            LayerGradient* strip = gradients[0]->getStartColor4B().a == 255 ? gradients[0] : gradients[1];
            LayerGradient* tail = strip == gradients[0] ? gradients[1] : gradients[0];
            const Color4B start = tail->getStartColor4B(), end = tail->getEndColor4B();
            // Channels are compared as int vectors because byte-sized values would be printed as
            // characters when a check fails.
            EXPECT_EQ(std::vector<int>({start.r, start.g, start.b, start.a}),
                      std::vector<int>({102, 51, 51, 155}));
            EXPECT_EQ(std::vector<int>({end.r, end.g, end.b, end.a}), std::vector<int>({102, 51, 51, 0}));
            EXPECT_EQ(tail->getVector(), Vec2(1, 0)) << "fades out to the right";
            EXPECT_FLOAT_EQ(tail->getContentSize().width, 40);
            EXPECT_FLOAT_EQ(tail->getContentSize().height, strip->getContentSize().height);
            EXPECT_FLOAT_EQ(tail->getPositionX(), strip->getContentSize().width)
                << "starts where the strip ends";
            EXPECT_FLOAT_EQ(tail->getPositionY(), c.y);
            EXPECT_FLOAT_EQ(strip->getPositionY(), c.y);
            EXPECT_LT(tail->getLocalZOrder(), 0) << "under the icons, as the strip";
        }
        layer->removeAllChildren();
    }
}
