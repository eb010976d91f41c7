/*
 * Draws text labels through the render fixture and checks the result by counting pixels near an
 * expected colour. Each test adds a label at the centre of the scene, changes its properties,
 * calls draw and only then reads pixels, so changes made after a draw need another one. Thresholds
 * are loose lower bounds, since the exact number of inked pixels depends on how the glyphs are
 * rasterised.
 */
#include "RenderFixture.h"

#include "scene/Label.h"

using namespace engine;

class LabelPixelTest : public RenderFixture {
  protected:
    // Pixels inside the label's box whose colour is close to the one given.
    int count(const Label& label, SDL_Color color, int tolerance = 40) {
        Rect box = label.getBoundingBox();
        int found = 0;
        // Bounds are truncated to whole units and the upper edge is excluded, so a box from 212 to
        // 812 visits x = 212 to 811.
        for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y)
            for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x)
                if (near(at(static_cast<float>(x), static_cast<float>(y)), color, tolerance)) ++found;
        return found;
    }
    // The scene keeps the label alive once the local handle is gone, so the returned pointer must
    // not be used after the label is removed.
    Label* add(const std::string& text, float size = 48) {
        auto label = Label::createWithTTF(text, "fonts/Arial.ttf", size);
        label->setPosition(512, 384);
        scene->addChild(label);
        return label.get();
    }
};

TEST_F(LabelPixelTest, GlyphsTakeTheTextColourTintedByTheNodeColour) {
    struct Case {
        const char* name;
        Color4B textColor;
        Color3B nodeColor;
        SDL_Color shown, absent;
    };
    // The tint multiplies channel by channel: yellow (255, 255, 0) on a green node (0, 255, 0)
    // gives (0, 255, 0), so no yellow may remain.
    const Case cases[] = {
        {"white text", Color4B::WHITE, Color3B::WHITE, WHITE, RED},
        {"red text", Color4B(255, 0, 0, 255), Color3B::WHITE, RED, WHITE},
        {"white text on a blue node", Color4B::WHITE, Color3B::BLUE, BLUE, WHITE},
        {"yellow text on a green node", Color4B(255, 255, 0, 255), Color3B::GREEN, GREEN, {255, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the previous case's label would still be drawn and could supply the absent
        // colour.
        scene->removeAllChildren();
        Label* label = add("MWMW");
        label->setTextColor(c.textColor);
        label->setColor(c.nodeColor);
        draw();
        EXPECT_GT(count(*label, c.shown), 200);
        EXPECT_EQ(count(*label, c.absent), 0);
        EXPECT_TRUE(near(at(512, 384 + 60), BLACK)) << "nothing above the text";
    }
}

TEST_F(LabelPixelTest, OutlineSurroundsTheGlyphsInItsColour) {
    Label* label = add("MWMW");
    label->setTextColor(Color4B::WHITE);
    label->enableOutline(Color4B(255, 0, 0, 255), 3);
    draw();
    // Both counts matter: the outline must show without covering the white fill.
    EXPECT_GT(count(*label, WHITE), 200);
    EXPECT_GT(count(*label, RED), 200);
}

TEST_F(LabelPixelTest, AlignmentMovesTheLineWithinItsDimensions) {
    struct Case {
        TextHAlignment alignment;
        float inkFrom, inkTo; // design x where the text must lie in a 600-wide box from x = 212
    };
    for (Case c : {Case{TextHAlignment::LEFT, 212, 412}, Case{TextHAlignment::RIGHT, 612, 812}}) {
        scene->removeAllChildren();
        Label* label = add("MM");
        label->setDimensions(600, 100);
        label->setHorizontalAlignment(c.alignment);
        draw();
        int inside = 0, outside = 0;
        // Scans the whole 600 by 100 box centred on (512, 384), so ink left in the middle counts
        // as outside.
        for (int x = 212; x < 812; ++x)
            for (int y = 334; y < 434; ++y)
                if (near(at(static_cast<float>(x), static_cast<float>(y)), WHITE, 60))
                    ++(x >= c.inkFrom && x < c.inkTo ? inside : outside);
        EXPECT_GT(inside, 100);
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(LabelPixelTest, ChangingTheTextRendersAgainAndAGoneLabelFreesItsLines) {
    Label* label = add("I");
    draw();
    int narrow = count(*label, WHITE);
    label->setString("MWMWMW");
    draw();
    EXPECT_GT(count(*label, WHITE), narrow * 3);
    // The new text must replace the painter's entry, not add a second.
    EXPECT_EQ(renderer->painter().labels().size(), 1u);
    label->removeFromParent();
    draw();
    EXPECT_EQ(renderer->painter().labels().size(), 0u);
}
