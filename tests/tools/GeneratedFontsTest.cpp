// Measures texts with the build's own placeholder fonts the way the engine lays them out (SDL_ttf), against
// the boxes the screens give them: a face wider than the one the app names spills out of its panel or
// wraps a number.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TextSize {
    int width = 0, height = 0;
};

TextSize measure(const std::string& font, int size, const std::string& text) {
    TextSize measured;
    if (TTF_Init() != 0) {
        ADD_FAILURE() << TTF_GetError();
        return measured;
    }
    fs::path path = fs::path(GENERATED_ASSETS) / font;
    if (TTF_Font* face = TTF_OpenFont(path.c_str(), size)) {
        EXPECT_EQ(TTF_SizeUTF8(face, text.c_str(), &measured.width, &measured.height), 0);
        TTF_CloseFont(face);
    } else {
        ADD_FAILURE() << path << ": " << TTF_GetError();
    }
    TTF_Quit();
    return measured;
}

struct ManifestLine {
    std::string keyword, name;
    std::string rest; // what follows the name
};

std::vector<ManifestLine> manifestLines() {
    std::vector<ManifestLine> lines;
    std::ifstream in(GENERATED_MANIFEST);
    EXPECT_TRUE(in) << GENERATED_MANIFEST;
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream fields(text);
        ManifestLine line;
        if (!(fields >> line.keyword >> line.name)) continue;
        std::getline(fields >> std::ws, line.rest);
        lines.push_back(line);
    }
    return lines;
}

int frameWidth(const std::string& name) {
    for (const ManifestLine& line : manifestLines())
        if (line.keyword == "frame" && line.name == name) return std::stoi(line.rest);
    ADD_FAILURE() << "no frame " << name;
    return 0;
}

// The narration's lines as the pages show them: each page voice carries its line after the slot.
std::vector<std::string> storyLines() {
    std::vector<std::string> texts;
    for (const ManifestLine& line : manifestLines()) {
        if (line.keyword != "voice" || !line.name.starts_with("sfx/vid")) continue;
        std::istringstream rest(line.rest);
        double slot = 0;
        std::string text;
        rest >> slot >> std::ws;
        std::getline(rest, text);
        texts.push_back(text);
    }
    return texts;
}

// The widest number of that many digits: digits are not equally wide in every face.
std::string widestNumber(const std::string& font, int size, int digits) {
    std::string widest;
    int widestWidth = -1;
    for (char digit = '0'; digit <= '9'; ++digit) {
        std::string number(static_cast<size_t>(digits), digit);
        int width = measure(font, size, number).width;
        if (width > widestWidth) {
            widestWidth = width;
            widest = number;
        }
    }
    return widest;
}

} // namespace

TEST(GeneratedFontsTest, EveryStoryLineFitsInsideItsTextPanel) {
    // Lines are centred on the panel at 20 points; a few units of the panel's edge stay free.
    const int room = frameWidth("PanelStory.png") - 2 * 8;
    std::vector<std::string> lines = storyLines();
    ASSERT_EQ(lines.size(), 32u) << "eight pages of four lines";
    for (const std::string& line : lines)
        EXPECT_LE(measure("fonts/Arial.ttf", 20, line).width, room) << line;
}

TEST(GeneratedFontsTest, TextsStayInTheBoxesTheScreensGiveThem) {
    struct Case {
        const char* what;
        const char* font;
        int size;
        std::string text;
        TextSize box;
    };
    const Case cases[] = {
        {"results score", "fonts/MarkerFelt.ttf", 55, widestNumber("fonts/MarkerFelt.ttf", 55, 4), {120, 96}},
        {"game score", "fonts/MarkerFelt.ttf", 40, widestNumber("fonts/MarkerFelt.ttf", 40, 4), {120, 96}},
        {"game clock", "fonts/MarkerFelt.ttf", 40, "00:00", {120, 96}},
        {"crack game score", "fonts/Arial.ttf", 40, widestNumber("fonts/Arial.ttf", 40, 4), {120, 96}},
        {"crack game clock", "fonts/Arial.ttf", 40, "00:00", {120, 96}},
        {"counting question", "fonts/MarkerFelt.ttf", 30, "Berapakah jumlah ...", {800, 96}},
        {"ending head", "fonts/ARLRDBD.ttf", 60, "Pesan Moral", {600, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": \"" + c.text + "\"");
        TextSize size = measure(c.font, c.size, c.text);
        EXPECT_GT(size.width, 0);
        EXPECT_LE(size.width, c.box.width);
        EXPECT_LE(size.height, c.box.height);
    }
}

// The clock and the score are centred at y 30 in their 96-unit boxes inside the game panels: their digits
// stand inside the panel's picture, below its top border, in each game's font.
TEST(GeneratedFontsTest, TheGameDigitsStandInsideTheirPanels) {
    auto frameHeight = [](const std::string& name) {
        for (const ManifestLine& line : manifestLines())
            if (line.keyword == "frame" && line.name == name) {
                std::istringstream sides(line.rest);
                int width = 0, height = 0;
                sides >> width >> height;
                return height;
            }
        ADD_FAILURE() << "no frame " << name;
        return 0;
    };
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const char* font : {"fonts/MarkerFelt.ttf", "fonts/Arial.ttf"}) {
        SCOPED_TRACE(font);
        TTF_Font* face = TTF_OpenFont((fs::path(GENERATED_ASSETS) / font).c_str(), 40);
        ASSERT_NE(face, nullptr) << TTF_GetError();
        // As the label lays one line out: centred by its line skip, the glyphs hanging from the ascent.
        int highest = 0;
        for (char digit = '0'; digit <= '9'; ++digit) {
            int maxY = 0;
            ASSERT_EQ(
                TTF_GlyphMetrics(face, static_cast<Uint16>(digit), nullptr, nullptr, nullptr, &maxY, nullptr),
                0);
            highest = std::max(highest, maxY);
        }
        const double lineTop = 30 + 48 - (96 - TTF_FontLineSkip(face)) / 2.0;
        const double digitTop = lineTop - (TTF_FontAscent(face) - highest);
        for (const char* panel : {"PanelTimer.png", "PanelScore.png"})
            EXPECT_LE(digitTop, frameHeight(panel) - 2) << panel << ", its border 2 pixels wide";
        TTF_CloseFont(face);
    }
    TTF_Quit();
}
