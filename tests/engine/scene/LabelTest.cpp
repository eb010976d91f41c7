/*
 * Lays out labels with a real font from the test assets and checks the resulting lines, sizes and
 * positions. Exact glyph widths are not written down; expectations are built from the label's own
 * line height and from the widths of other labels measured at the same point size, so they hold
 * for whatever metrics the font has. Wrapping, clamping, alignment and outlines are each compared
 * this way, and captured log lines show whether a font failed to load. The search paths and the
 * font cache are shared state, which the fixture sets up and puts back around each test.
 */
#include "scene/Label.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "scene/FontCache.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace engine;

namespace {
const char* const FONT = "fonts/Arial.ttf";

class LabelTest : public ::testing::Test {
  protected:
    // The search paths belong to a singleton that outlives the test, so the old ones are kept for
    // TearDown. The log is cleared last, so that counts start from zero after the paths have
    // changed.
    void SetUp() override {
        _oldSearchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({PUPILAND_TEST_ASSETS});
        logs.clear();
    }
    // The labels are locals of the test bodies and are gone by now, so the cache can be destroyed
    // under them. The next test then loads its fonts afresh, through its own search paths.
    void TearDown() override {
        FontCache::destroyInstance();
        FileUtils::getInstance()->setSearchPaths(_oldSearchPaths);
    }
    int linesTagged(const std::string& tag) const { return static_cast<int>(logs.count(tag)); }
    static RefPtr<Label> label(const std::string& text, float size = 20, Size dimensions = Size::ZERO) {
        return Label::createWithTTF(text, FONT, size, dimensions);
    }
    // Measures the text unwrapped at the default size of 20, so the result can only be compared
    // with lines of labels that also use size 20.
    static float widthOf(const std::string& text) { return label(text)->getContentSize().width; }

    test::LogCapture logs;

  private:
    std::vector<std::string> _oldSearchPaths;
};

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

// The space added after each line keeps the last word of one line from merging with the first word
// of the next. Splitting again drops all spacing, so only the words and their order are compared.
std::vector<std::string> wordsOfLines(const Label& label) {
    std::string joined;
    for (auto& line : label.getLines())
        joined += line.text + " ";
    return words(joined);
}

TEST_F(LabelTest, SizeFollowsTheFontsMetrics) {
    auto a = label("a"), ab = label("ab"), abc = label("abc");
    EXPECT_GT(a->getContentSize().width, 0);
    EXPECT_LT(a->getContentSize().width, ab->getContentSize().width);
    EXPECT_LT(ab->getContentSize().width, abc->getContentSize().width);
    EXPECT_GT(a->getLineHeight(), 0);
    EXPECT_EQ(abc->getContentSize().height, abc->getLineHeight());

    auto big = label("abc", 40);
    EXPECT_GT(big->getLineHeight(), abc->getLineHeight()) << "fonts are cached per point size";
    EXPECT_GT(big->getContentSize().width, abc->getContentSize().width);

    abc->setString("abc\nlonger line\n");
    // The newline at the end opens a third, empty line, which counts towards the height: "abc",
    // "longer line" and "" make three line heights.
    ASSERT_EQ(abc->getLines().size(), 3u);
    EXPECT_EQ(abc->getContentSize(), Size(widthOf("longer line"), 3 * abc->getLineHeight()));
    EXPECT_EQ(abc->getString(), "abc\nlonger line\n");
    EXPECT_EQ(linesTagged("asset"), 0);
}

TEST_F(LabelTest, EmptyTextIsOneLineHighAndNoWidth) {
    auto empty = label("");
    EXPECT_EQ(empty->getContentSize(), Size(0, empty->getLineHeight()));
    EXPECT_GT(empty->getLineHeight(), 0);
    EXPECT_EQ(empty->getLines().size(), 1u);
}

TEST_F(LabelTest, DimensionWidthWrapsWordsGreedilyAndFixesTheWidth) {
    const std::string text = "Budi pergi ke pasar membeli sayur dan buah segar untuk ibu";
    // A height of 0 leaves the height open, so it follows the number of lines, while the width
    // stays 150 even if no line fills it.
    auto wrapped = label(text, 20, {150, 0});
    const auto& lines = wrapped->getLines();
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(wrapped->getContentSize(), Size(150, float(lines.size()) * wrapped->getLineHeight()));
    EXPECT_EQ(wordsOfLines(*wrapped), words(text));
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].text);
        EXPECT_LE(lines[i].width, 150);
        if (i + 1 < lines.size()) {
            // Proves the wrap is greedy: the line, a space and the first word of the next line
            // must together exceed 150. Without this check, a layout that put one word on each
            // line would pass as well.
            EXPECT_GT(widthOf(lines[i].text + " " + words(lines[i + 1].text).front()), 150)
                << "next word fitted";
        }
    }
    // Saved as a number before the layout changes, since the reference above may show the label's
    // current lines rather than the old ones.
    const size_t wrappedCount = lines.size();

    wrapped->setDimensions(0, 0);
    EXPECT_EQ(wrapped->getLines().size(), 1u) << "no width, no wrapping";
    wrapped->setWidth(150);
    EXPECT_EQ(wrapped->getLines().size(), wrappedCount);
}

TEST_F(LabelTest, WordWiderThanTheLineIsBrokenBetweenCharacters) {
    struct Case {
        const char* what;
        std::string word;
    };
    // The cases cover UTF-8 characters of one to four bytes, because a break that counts bytes
    // would go wrong only on the longer ones. The last case mixes widths, so the number of
    // characters that fit differs from piece to piece.
    for (const Case& c :
         {Case{"ascii", "Selamatdatangdipupiland"}, Case{"two-byte letters", "ééééééééééééééééé"},
          Case{"three-byte letters", "€€€€€€€€€€€€€"}, Case{"four-byte letters (emoji)", "😀🚀😀🚀😀🚀😀🚀😀🚀"},
          Case{"emoji between narrow letters", "i😀i🚀i😀i🚀i😀i🚀i😀i🚀"}}) {
        SCOPED_TRACE(c.what);
        auto broken = label(c.word, 20, {50, 0});
        ASSERT_GT(broken->getLines().size(), 1u);
        std::string joined;
        const auto& lines = broken->getLines();
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& text = lines[i].text;
            EXPECT_FALSE(text.empty());
            EXPECT_LE(lines[i].width, 50);
            // A piece must start on a character boundary, never on a continuation byte.
            EXPECT_NE(static_cast<unsigned char>(text[0]) & 0xC0, 0x80) << text;
            // And it is as long as fits: its next character would not.
            if (i + 1 < lines.size()) {
                const std::string& next = lines[i + 1].text;
                size_t length = 1;
                // Finds the byte length of the next piece's first character by stepping over
                // continuation bytes, which have the form 10xxxxxx. For "é" the length goes from 1
                // to 2, for an emoji from 1 to 4.
                while (length < next.size() && (static_cast<unsigned char>(next[length]) & 0xC0) == 0x80)
                    ++length;
                EXPECT_GT(widthOf(text + next.substr(0, length)), 50) << text;
            }
            joined += text;
        }
        // The pieces joined without a separator must give back the word, so a break neither drops
        // bytes nor adds a hyphen or a space.
        EXPECT_EQ(joined, c.word);
    }
}

TEST_F(LabelTest, ClampedLinesStopAtTheBottomOfTheBox) {
    struct Case {
        const char* what;
        std::string text;
        int outline;
    };
    std::string words;
    for (int i = 0; i < 400; ++i)
        words += "kata ";
    std::string paragraphs, longParagraphs;
    for (int i = 0; i < 40; ++i) {
        paragraphs += "baris\n";
        longParagraphs += "satu dua tiga empat lima enam tujuh delapan\n";
    }
    const Size box(200, 100);
    for (const Case& c :
         {Case{"a word that cannot break", std::string(20000, 'W'), 0}, Case{"words", words, 0},
          Case{"paragraphs", paragraphs, 0}, Case{"paragraphs of several lines each", longParagraphs, 0},
          Case{"outlined words", words, 6}, Case{"outlined paragraphs", paragraphs, 6}}) {
        SCOPED_TRACE(c.what);
        auto free = label(c.text, 20, box);
        // Created empty so that the outline and the overflow mode are in place before the long
        // text arrives. The free label has the same box and outline but no clamping, and serves as
        // the reference for where lines break.
        auto clamped = Label::createWithTTF("", FONT, 20, box);
        if (c.outline > 0) {
            free->enableOutline(Color4B::BLACK, c.outline);
            clamped->enableOutline(Color4B::BLACK, c.outline);
        }
        clamped->setOverflow(Label::Overflow::CLAMP);
        clamped->setString(c.text);
        // The count below is cut to whole lines. If the line height were 24, a box 100 high would
        // show 100 / 24 = 4 lines, and with an outline of 6 it would show 88 / 24 = 3.
        const float lineHeight = clamped->getLineHeight();
        ASSERT_GT(lineHeight, 0);
        // The outline takes its width off the top and the bottom of the box.
        const auto shown = static_cast<size_t>((box.height - 2.f * c.outline) / lineHeight);
        ASSERT_GT(free->getLines().size(), shown) << "the text overflows its box";
        ASSERT_EQ(clamped->getLines().size(), shown);
        EXPECT_EQ(clamped->getContentSize(), box);
        for (size_t i = 0; i < shown; ++i) {
            EXPECT_EQ(clamped->getLines()[i].text, free->getLines()[i].text) << "the same lines, cut";
            // Line positions run downwards from the top of the box, so this sum is the lower edge
            // of the line with its outline.
            EXPECT_LE(clamped->getLines()[i].y + lineHeight + c.outline, box.height);
        }
    }
}

// Dividing a height of 5 by the line height gives 0 whole lines, so this is the case where the
// clamp has to keep a minimum of one line.
TEST_F(LabelTest, AClampedBoxLowerThanALineStillShowsTheFirstLine) {
    auto clamped = Label::createWithTTF("", FONT, 20, Size(200, 5));
    clamped->setOverflow(Label::Overflow::CLAMP);
    clamped->setString("satu dua tiga empat lima enam tujuh delapan sembilan sepuluh");
    ASSERT_EQ(clamped->getLines().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // line begins with these words.
    EXPECT_EQ(clamped->getLines()[0].text.rfind("satu dua", 0), 0u);
}

// The maximum line width is a limit and not a box: the text wraps at 120, but the label ends up as
// wide as its widest line. Compare a dimension width, which the label keeps in full.
TEST_F(LabelTest, MaxLineWidthWrapsButFitsTheWidthToTheText) {
    TTFConfig config;
    config.fontFilePath = FONT;
    config.fontSize = 20;
    auto wrapped =
        Label::createWithTTF(config, "satu dua tiga empat lima enam tujuh", TextHAlignment::LEFT, 120);
    ASSERT_GT(wrapped->getLines().size(), 1u);
    float widest = 0;
    for (auto& line : wrapped->getLines())
        widest = std::max(widest, line.width);
    EXPECT_LE(widest, 120);
    EXPECT_EQ(wrapped->getContentSize().width, widest);
    EXPECT_EQ(wrapped->getTTFConfig().fontFilePath, FONT);
}

TEST_F(LabelTest, LinesArePlacedByTheAlignmentInTheDimensionBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float xShare, yShare; // of the free space left of each line and above the block
    };
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, 0},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 0.5f, 0.5f},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h));
        auto text = Label::createWithTTF("Hi\nHello there", FONT, 20, {300, 200}, c.h, c.v);
        EXPECT_EQ(text->getContentSize(), Size(300, 200));
        const float lineHeight = text->getLineHeight();
        const float blockTop = c.yShare * (200 - 2 * lineHeight);
        EXPECT_FLOAT_EQ(text->getTextBlockOffsetY(), blockTop);
        ASSERT_EQ(text->getLines().size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const Label::Line& line = text->getLines()[i];
            EXPECT_FLOAT_EQ(line.x, c.xShare * (300 - line.width));
            EXPECT_FLOAT_EQ(line.y, blockTop + float(i) * lineHeight);
        }
    }
}

TEST_F(LabelTest, AlignmentWithoutDimensionsIsWithinTheWidestLine) {
    auto text = label("Hi\nHello there");
    text->setAlignment(TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    EXPECT_EQ(text->getHorizontalAlignment(), TextHAlignment::RIGHT);
    const auto& lines = text->getLines();
    // With no box, the free space of a line is what it lacks to the widest one. "Hello there" is
    // the widest and stays at 0, and "Hi" moves right by the difference.
    EXPECT_FLOAT_EQ(lines[0].x, lines[1].width - lines[0].width);
    EXPECT_EQ(lines[1].x, 0);
    EXPECT_EQ(text->getTextBlockOffsetY(), 0) << "the box fits the block";
}

TEST_F(LabelTest, OutlineWidensAFreeLabelButNotAFixedBox) {
    auto text = label("Hello");
    const Size plain = text->getContentSize();
    text->enableOutline(Color4B(10, 20, 30, 255), 3);
    // An outline of 3 adds 3 on each side, hence 6 in both directions, and pushes the first line
    // in to (3, 3).
    EXPECT_EQ(text->getContentSize(), Size(plain.width + 6, plain.height + 6));
    EXPECT_EQ(text->getLines()[0].x, 3);
    EXPECT_EQ(text->getLines()[0].y, 3);
    EXPECT_EQ(text->getOutlineSize(), 3);
    EXPECT_EQ(text->getOutlineColor(), Color4B(10, 20, 30, 255));
    text->disableEffect();
    EXPECT_EQ(text->getContentSize(), plain);
    text->enableOutline(Color4B::BLACK);
    EXPECT_EQ(text->getOutlineSize(), 1) << "an outline asked for without a size shows";

    auto boxed = label("Hello", 20, {200, 100});
    boxed->enableOutline(Color4B::BLACK, 4);
    EXPECT_EQ(boxed->getContentSize(), Size(200, 100));
}

TEST_F(LabelTest, TextColourIsSeparateFromTheNodeTint) {
    auto text = label("Hello");
    EXPECT_EQ(text->getTextColor(), Color4B::WHITE);
    text->setColor(Color3B::RED);
    text->setTextColor(Color4B(0, 0, 255, 128));
    EXPECT_EQ(text->getColor(), Color3B::RED);
    EXPECT_EQ(text->getTextColor(), Color4B(0, 0, 255, 128));
}

TEST_F(LabelTest, MissingFontGivesAnEmptyLabelAndOneAssetLine) {
    for (const char* font : {"fonts/Nothing.ttf", "Test/Picture.png"}) {
        SCOPED_TRACE(font);
        // Cleared for each font, so that the single line expected below belongs to this font. The
        // later text and outline changes come before the count, which shows that they do not
        // report the font again.
        logs.clear();
        auto text = Label::createWithTTF("Hello", font, 20, {100, 40});
        EXPECT_EQ(text->getContentSize(), Size::ZERO);
        EXPECT_TRUE(text->getLines().empty());
        EXPECT_EQ(text->getLineHeight(), 0);
        text->setString("Hello again");
        text->enableOutline(Color4B::BLACK, 2);
        EXPECT_EQ(text->getContentSize(), Size::ZERO);
        ASSERT_EQ(linesTagged("asset"), 1);
        auto lines = logs.lines();
        // The count asserted above guarantees a match, so the iterator can be dereferenced without
        // comparing it to the end.
        auto assetLine = std::find_if(lines.begin(), lines.end(), [](auto& r) { return r.tag == "asset"; });
        EXPECT_EQ(assetLine->message, std::string("missing font: ") + font);
    }
}
} // namespace
