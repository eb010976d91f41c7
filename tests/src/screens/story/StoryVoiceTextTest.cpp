// The spoken placeholder narration is made from the manifest's copy of each line; this keeps that copy
// the same as what the page shows, and the slot the same as the page's pause before the next line.

#include "src/screens/story/StoryPageFixture.h"

#include <fstream>
#include <sstream>

using namespace storytest;

namespace {

struct ManifestVoice {
    std::string name, text;
    double slot = 0;
    int page = 0, line = 0;
};

std::vector<ManifestVoice> manifestVoices() {
    std::vector<ManifestVoice> voices;
    std::ifstream in(PUPILAND_TEST_MANIFEST);
    EXPECT_TRUE(in) << PUPILAND_TEST_MANIFEST;
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream fields(text);
        std::string keyword, word;
        ManifestVoice voice;
        // Page voices only: the games and the menu speak voices of their own.
        if (!(fields >> keyword >> voice.name >> voice.slot) || keyword != "voice" ||
            !voice.name.starts_with("sfx/vid"))
            continue;
        while (fields >> word)
            voice.text += (voice.text.empty() ? "" : " ") + word;
        char letter = 0;
        EXPECT_EQ(std::sscanf(voice.name.c_str(), "sfx/vid%2d%c", &voice.page, &letter), 2) << voice.name;
        voice.line = letter - 'a';
        voices.push_back(voice);
    }
    return voices;
}

class StoryVoiceTextTest : public StoryPageTest {};

} // namespace

TEST_F(StoryVoiceTextTest, EachVoiceSpeaksItsPagesLineInsideThePauseAfterIt) {
    readAlone();
    std::vector<ManifestVoice> voices = manifestVoices();
    ASSERT_FALSE(voices.empty());
    for (const ManifestVoice& voice : voices) {
        SCOPED_TRACE(voice.name);
        char screen[16];
        std::snprintf(screen, sizeof screen, "SceneRead%02d", voice.page);
        StoryFrame* page = open(screen);
        ASSERT_NE(page, nullptr);
        ASSERT_GE(voice.line, 0);
        ASSERT_LT(voice.line, 4);
        EXPECT_EQ(voice.text, page->values().lines[voice.line]);
        EXPECT_FLOAT_EQ(static_cast<float>(voice.slot), page->values().delays[voice.line + 1]);
    }
}
