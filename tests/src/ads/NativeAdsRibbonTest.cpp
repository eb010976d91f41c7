/*
 * Tests the ad ribbon that slides into a layer, holding an advertiser name, an icon, a title and
 * an ad mark. The ad state and ribbonPointer are static and shared, so start() sets up the offline
 * entry, goOnline() can replace it with an online ad, and show() then builds a ribbon from what is
 * current. A layer takes one ribbon, so tests that need another add a new layer to the running
 * scene. Positions, scales and texts are read after stepping simulated time, while impressions are
 * counted at the test server.
 */
#include "NativeAdsTestFixture.h"

#include "base/EngineEvents.h"
#include "platform/Application.h"
#include "platform/JniHelper.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"

using namespace engine;

namespace {

// An Application that does nothing, made on the stack by the tests that tap a ribbon to open
// something.
class TestApp : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Adds an empty layer to the running scene. The fixture holds a reference to it, so a test that
// wants the layer destroyed has to reset that reference as well as remove it from its parent.
class NativeAdsRibbonTest : public NativeAdsFixture {
  protected:
    void SetUp() override {
        NativeAdsFixture::SetUp();
        layer = Layer::create();
        h.runningScene()->addChild(layer);
    }
    void show(Layer* on, float y = 50) {
        // The defaults are those the checks count on: 50 is low enough to enter from below, 10
        // becomes the menu's z order, and from the font size of 35 come 40 for the advertiser and
        // 25 for the title.
        NativeAds::createTextAds(on, Vec2(512, y), "fonts/Arial.ttf", 35, Color3B(0, 0, 0),
                                 Color3B(100, 100, 255), 10);
    }
    // Gives null when the layer has no ribbon, which is how the tests see that none was built.
    MenuItemSprite* ribbon(Layer* on) const {
        auto* menu = on->getChildByName("nativeadsribbon");
        return menu ? dynamic_cast<MenuItemSprite*>(menu->getChildByName("ribbon")) : nullptr;
    }
    // The button's own children (not its two images) in the order added: advertiser, icon, title, ad mark.
    Node* child(Layer* on, size_t index) const {
        MenuItemSprite* button = ribbon(on);
        std::vector<Node*> own;
        for (const RefPtr<Node>& node : button->getChildren())
            if (node != button->getNormalImage() && node != button->getSelectedImage())
                own.push_back(node.get());
        // An index past the last child gives null; the layer itself must already have a ribbon.
        return index < own.size() ? own[index] : nullptr;
    }
    // Puts an online ad in place as a finished load leaves it.
    void goOnline(const std::string& advertiser = "Kiko",
                  const std::string& title = "Belajar huruf bersama Kiko") {
        NativeAds::AdRecord ad;
        ad.advertiserName = advertiser;
        ad.title = title;
        ad.clickUrl = "http://127.0.0.1:9/click";
        ad.impUrl = server.base() + "/imp";
        NativeAds::setLoadedAd(ad);
        // The icon is read from a file, so a real picture has to lie under the name expected now,
        // or the ad would drop back to the offline entry.
        std::string icon = test::tinyPng();
        FileUtils::getInstance()->writeDataToFile(std::vector<uint8_t>(icon.begin(), icon.end()),
                                                  h.writablePath() + "adicon2.png");
    }

    RefPtr<Layer> layer;
};

TEST_F(NativeAdsRibbonTest, OfflineRibbonComesUpFromBelowAndItsIconSettlesAtThreeQuarters) {
    start();
    show(layer.get());
    MenuItemSprite* button = ribbon(layer.get());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getTag(), 2);
    EXPECT_EQ(button->getPosition(), Vec2(512, -70));
    // 1024 / 1366 is about 0.7496, and times 100 and 0.0085 this gives a scale of about 0.637.
    EXPECT_NEAR(button->getScale(), 1024.0 / 1366 * 100 * 0.0085, 1e-4);
    EXPECT_EQ(NativeAds::ribbonPointer.get(), button);
    EXPECT_EQ(layer->getChildByName("nativeadsribbon")->getLocalZOrder(), 10);
    auto* advertiser = dynamic_cast<Label*>(child(layer.get(), 0));
    auto* title = dynamic_cast<Label*>(child(layer.get(), 2));
    ASSERT_TRUE(advertiser && title);
    EXPECT_EQ(advertiser->getString(), "Pupi Quest");
    EXPECT_EQ(advertiser->getTTFConfig().fontSize, 40);
    EXPECT_EQ(title->getString(), "Petualangan seru bersama Pupi!");
    EXPECT_EQ(title->getTTFConfig().fontSize, 25);
    // The icon starts at scale 0 and appears only after the ribbon has arrived.
    EXPECT_EQ(child(layer.get(), 1)->getScale(), 0);

    h.advance(0.75);
    EXPECT_NEAR(button->getPositionY(), 50, 0.5);
    // Together with the step before this makes 1.51 s, when the icon's own animation has settled.
    h.advance(0.76);
    EXPECT_NEAR(child(layer.get(), 1)->getScale(), 0.75, 1e-3);
    h.advance(1.3);
    // The title keeps swelling between 1 and 1.04, so the tolerance takes in that whole range.
    EXPECT_NEAR(title->getScale(), 1, 0.045);
}

// The texts begin at the left of their boxes, and the title swells to 1.04 round its middle: the settled
// offline icon keeps clear of both.
TEST_F(NativeAdsRibbonTest, TheSettledIconKeepsClearOfTheTexts) {
    start();
    show(layer.get());
    h.advance(1.51);
    Node* icon = child(layer.get(), 1);
    ASSERT_NEAR(icon->getScale(), 0.75, 1e-3);
    for (size_t text : {0u, 2u}) {
        Node* label = child(layer.get(), text);
        const float swollen = text == 2 ? 1.04f : 1;
        // Scaling works from the middle, so half the swollen width is taken off. A title 200 wide
        // at x 400 would reach 400 - 104 = 296 on its left, and the icon would have to end before
        // 292.
        const float left = label->getPositionX() - label->getContentSize().width * 0.5f * swollen;
        EXPECT_LT(icon->getBoundingBox().getMaxX(), left - 4) << "text " << text;
    }
}

TEST_F(NativeAdsRibbonTest, OnlineRibbonSettlesAtTheSmallScaleAndSendsOneImpression) {
    start();
    goOnline();
    show(layer.get());
    h.advance(1.51);
    EXPECT_NEAR(child(layer.get(), 1)->getScale(), 0.275, 1e-3);
    EXPECT_EQ(dynamic_cast<Label*>(child(layer.get(), 0))->getString(), "Kiko");
    auto second = Layer::create();
    h.runningScene()->addChild(second);
    show(second.get());
    // Waits for the first impression, then for the remaining transfers, so that a second one
    // caused by the second ribbon would have arrived before the exact count is taken.
    ASSERT_TRUE(adstest::settle([&] { return server.count("/imp") >= 1; }));
    ASSERT_TRUE(adstest::settleTransfers());
    EXPECT_EQ(server.count("/imp"), 1);
}

TEST_F(NativeAdsRibbonTest, ASecondRibbonOnTheSameLayerIsNotBuilt) {
    start();
    show(layer.get());
    show(layer.get(), 150);
    int menus = 0;
    for (const RefPtr<Node>& node : layer->getChildren())
        menus += node->getName() == "nativeadsribbon";
    EXPECT_EQ(menus, 1);
    // The second call asked for the upper place, which would have given tag 1; the tag is still
    // that of the first ribbon.
    EXPECT_EQ(ribbon(layer.get())->getTag(), 2);
}

TEST_F(NativeAdsRibbonTest, ItEntersAndLeavesByItsSide) {
    struct Case {
        float y;
        int tag;
        float from;
        // Both enter from 120 beyond their place: 150 + 120 = 270 from above and 50 - 120 = -70
        // from below. The upper one leaves to where it came from, the lower one 1000 further down,
        // to -1070.
        float leftAt;
    } cases[] = {{150, 1, 270, 270}, {50, 2, -70, -1070}};
    start();
    for (const Case& c : cases) {
        auto on = Layer::create();
        h.runningScene()->addChild(on);
        show(on.get(), c.y);
        MenuItemSprite* button = ribbon(on.get());
        EXPECT_EQ(button->getTag(), c.tag);
        EXPECT_EQ(button->getPositionY(), c.from);
        h.advance(1);
        EXPECT_NEAR(button->getPositionY(), c.y, 0.5);
        NativeAds::removeAds();
        // The shared reference is let go at once, while the button itself still slides out.
        EXPECT_FALSE(NativeAds::ribbonPointer);
        h.advance(0.66);
        EXPECT_NEAR(button->getPositionY(), c.leftAt, 0.5) << c.y;
        EXPECT_EQ(button->getParent()->getParent(), on.get()) << "the ribbon stays until its screen goes";
    }
}

TEST(NativeAdsPressedColour, FollowsTheChannelRule) {
    // In these cases the three channels move by 40 in the same direction. 215 still goes up, to
    // 255, while 216 turns the whole colour down; the colour with both 250 and 30 goes up, and its
    // 250 stops at 255 instead of reaching 290.
    struct Case {
        Color3B in, out;
    } cases[] = {{{100, 100, 255}, {60, 60, 215}}, {{20, 200, 100}, {60, 240, 140}},
                 {{250, 30, 100}, {255, 70, 140}}, {{100, 150, 200}, {140, 190, 240}},
                 {{216, 100, 100}, {176, 60, 60}}, {{40, 215, 40}, {80, 255, 80}}};
    for (const Case& c : cases) {
        Color3B got = NativeAds::pressedColour(c.in);
        EXPECT_EQ(got, c.out) << int(c.in.r) << "," << int(c.in.g) << "," << int(c.in.b);
    }
}

TEST_F(NativeAdsRibbonTest, TitleSizeDropsAtSixtySixBytes) {
    start();
    struct Case {
        size_t bytes;
        // The two lengths lie on either side of the limit: 65 bytes keep the size of 25, 66 bring
        // it down to 20.
        float size;
    } cases[] = {{65, 25}, {66, 20}};
    for (const Case& c : cases) {
        NativeAds::setOfflineData("Pupi Quest", std::string(c.bytes, 'a'), "com.lumostudio.pupiquest",
                                  "native_data/icon.png");
        auto on = Layer::create();
        h.runningScene()->addChild(on);
        show(on.get());
        EXPECT_EQ(dynamic_cast<Label*>(child(on.get(), 2))->getTTFConfig().fontSize, c.size) << c.bytes;
    }
}

TEST_F(NativeAdsRibbonTest, WhileNoAdMayBeShownTheLayerRetriesEachSecond) {
    start();
    // Together these three settings block the ribbon: the timer has run on, no ad is ready, and a
    // load under way keeps a new one from starting.
    NativeAds::setTimer(61);
    NativeAds::setAdsReady(false);
    NativeAds::setLoadUnderWay(true); // and it does not end
    show(layer.get());
    EXPECT_FALSE(ribbon(layer.get()));
    h.advance(2.5);
    EXPECT_FALSE(ribbon(layer.get()));
    // Readiness alone does not build the ribbon. The retries come at 1, 2 and 3 s after show(), so
    // it is still missing at 2.99 s and there at 3.02 s.
    NativeAds::setAdsReady(true);
    h.advance(0.49);
    EXPECT_FALSE(ribbon(layer.get()));
    h.advance(0.03);
    EXPECT_TRUE(ribbon(layer.get()));

    // A screen that goes ends its retries.
    NativeAds::setAdsReady(false);
    auto leaving = Layer::create();
    h.runningScene()->addChild(leaving);
    show(leaving.get());
    leaving->removeFromParent();
    leaving.reset();
    // Two more retries would fall into this time; the step passes if none of them reaches for the
    // layer that has gone.
    h.advance(2);
}

TEST_F(NativeAdsRibbonTest, TheReferenceClearsWhenTheScreenGoesWithoutRemovingIt) {
    start();
    show(layer.get());
    ASSERT_TRUE(NativeAds::ribbonPointer);
    layer->removeFromParent();
    // The fixture's reference is the one that keeps the layer and its ribbon alive after the
    // removal; dropping it is what clears ribbonPointer.
    layer.reset();
    EXPECT_FALSE(NativeAds::ribbonPointer);
    // With no ribbon left the call must do nothing, and the next ribbon must register as usual.
    NativeAds::removeAds();
    auto next = Layer::create();
    h.runningScene()->addChild(next);
    show(next.get());
    EXPECT_EQ(NativeAds::ribbonPointer.get(), ribbon(next.get()));
}

TEST_F(NativeAdsRibbonTest, ANewRibbonStopsTheOldOnesActions) {
    start();
    show(layer.get());
    MenuItemSprite* old = ribbon(layer.get());
    // At 0.3 s the old ribbon is still on its way in, so an unchanged height half a second later
    // means that its movement was stopped and not that it had ended.
    h.advance(0.3);
    auto next = Layer::create();
    h.runningScene()->addChild(next);
    show(next.get());
    float y = old->getPositionY();
    h.advance(0.5);
    EXPECT_EQ(old->getPositionY(), y);
}

TEST_F(NativeAdsRibbonTest, ATapOpensTheAdOrTheSiblingApp) {
    TestApp app;
    start();
    goOnline();
    show(layer.get());
    h.advance(1.6);
    h.tap({512, 50});
    ASSERT_EQ(h.openedUrls().size(), 1u);
    EXPECT_EQ(h.openedUrls()[0], "http://127.0.0.1:9/click");

    NativeAds::setOfflineMode(true);
    auto next = Layer::create();
    h.runningScene()->addChild(next);
    JniHelper::clearRecords();
    // The old ribbon lies at the same place and is taken away so that the tap reaches the new one.
    layer->removeFromParent();
    show(next.get());
    h.advance(1.6);
    h.tap({512, 50});
    // An offline entry opens no address: the count stays at 1 from the online ad, and the request
    // goes to the Java side instead.
    EXPECT_EQ(h.openedUrls().size(), 1u);
    bool askedJava = false;
    for (const JniCallRecord& r : JniHelper::records())
        askedJava = askedJava || r.methodName == "openOtherApp";
    EXPECT_TRUE(askedJava);
}

// The address comes from the ad network's answer: only a web address leaves the app.
struct ClickCase {
    const char* clickUrl;
    const char* result;
};

class NativeAdsClickTest : public NativeAdsRibbonTest, public ::testing::WithParamInterface<ClickCase> {};

// Sends the address through the whole path, from the served record to the tap, and checks the
// event, the opened addresses and the log against each other.
TEST_P(NativeAdsClickTest, ATapOnTheRibbonOpensOnlyAWebAddress) {
    TestApp app;
    server.serve(AD_PATH, record("Belajar huruf bersama Kiko", GetParam().clickUrl));
    start();
    advanceTo(6.02);
    ASSERT_FALSE(NativeAds::state().offlineMode);
    std::vector<std::string> results;
    // The handler writes to the local `results` by reference, so it is unsubscribed before this
    // function ends.
    int subscription = engine::events::subscribe([&](const engine::events::Record& r) {
        if (r.name == "open-url") results.push_back(r.find("result")->text());
    });
    show(layer.get());
    h.advance(1.6);
    h.tap({512, 50});
    engine::events::unsubscribe(subscription);
    // Comparing the whole vector also proves that one tap gives exactly one event.
    EXPECT_EQ(results, std::vector<std::string>{GetParam().result});
    bool opened = std::string(GetParam().result) == "opened";
    EXPECT_EQ(h.openedUrls(),
              opened ? std::vector<std::string>{GetParam().clickUrl} : std::vector<std::string>{});
    EXPECT_EQ(h.logged("refused to open"), !opened);
}

INSTANTIATE_TEST_SUITE_P(ClickUrls, NativeAdsClickTest,
                         ::testing::Values(ClickCase{"file:///etc/passwd", "refused"},
                                           ClickCase{"https://ads.example/click?id=7", "opened"}));

} // namespace

namespace {
TEST_F(NativeAdsRibbonTest, AdTextsShowWithoutControlCharactersAndOnlyAsFarAsTheirBox) {
    // In the advertiser's name the newline becomes a blank, while the escape character and the
    // three-byte character at the end vanish. The title is one unbroken word far too long for its
    // box.
    start();
    goOnline("Ki\x1b"
             "ko\nStudio\xE2\x80\xAE",
             std::string(100000, 'W'));
    show(layer.get());
    auto* advertiser = dynamic_cast<Label*>(child(layer.get(), 0));
    auto* title = dynamic_cast<Label*>(child(layer.get(), 2));
    ASSERT_TRUE(advertiser && title);
    EXPECT_EQ(advertiser->getString(), "Kiko Studio");
    ASSERT_EQ(advertiser->getLines().size(), 1u);
    const float lineHeight = title->getLineHeight();
    ASSERT_GT(lineHeight, 0);
    // The box is 300 high and only whole lines count: with a line height of 29 it would hold 10,
    // as 300 / 29 is about 10.3.
    EXPECT_EQ(title->getLines().size(), static_cast<size_t>(300 / lineHeight));
    for (const Label::Line& line : title->getLines()) {
        EXPECT_LE(line.y + lineHeight, 300);
        // The text is simply cut off: no dots or other marks are added to a line.
        EXPECT_EQ(line.text.find_first_not_of('W'), std::string::npos);
    }
}
} // namespace
