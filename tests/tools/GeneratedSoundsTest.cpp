// Reads the build's own placeholder sounds: the narration must be speech that ends inside its line's
// slot, and no effect or music may be silence.

#include "DecodedSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using assetgentest::decode;
using assetgentest::DecodedSound;

namespace {

// The first three fields of a manifest line. For a voice, seconds is the slot the speech must end
// in; for a sound or music it is the length the decoded file must match.
struct ManifestSound {
    std::string keyword, name;
    double seconds = 0;
};

// Lines with fewer than three fields, or whose third is no number, are skipped, and text after the
// number is ignored. If the manifest cannot be opened, the failure is recorded and the list comes
// back empty.
std::vector<ManifestSound> manifestSounds() {
    std::vector<ManifestSound> sounds;
    std::ifstream in(GENERATED_MANIFEST);
    EXPECT_TRUE(in) << GENERATED_MANIFEST;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        ManifestSound sound;
        // The fields are read before the keyword is looked at. A frame line also has a number in
        // third place, so it parses and only the keyword test drops it.
        if (fields >> sound.keyword >> sound.name >> sound.seconds &&
            (sound.keyword == "sound" || sound.keyword == "music" || sound.keyword == "voice"))
            sounds.push_back(sound);
    }
    return sounds;
}

// Manifest names carry no extension: sfx/benda_biola is read from sfx/benda_biola.ogg. A file that
// cannot be decoded is reported by decode and comes back with no samples, so its length and
// audible share are 0.
DecodedSound decodeGenerated(const ManifestSound& sound) {
    return decode(fs::path(GENERATED_ASSETS) / (sound.name + ".ogg"));
}

} // namespace

TEST(GeneratedSoundsTest, EveryNarrationLineIsSpeechThatEndsBeforeItsSlot) {
    int voices = 0;
    for (const ManifestSound& sound : manifestSounds()) {
        if (sound.keyword != "voice") continue;
        ++voices;
        SCOPED_TRACE(sound.name);
        DecodedSound voice = decodeGenerated(sound);
        // Speech must leave the last 0.2 s of its slot free, with 1 ms of tolerance: in a slot of
        // 3 s it may last 2.801 s at most.
        EXPECT_LE(voice.seconds(), sound.seconds - 0.2 + 1e-3);
        // Speech has short gaps between words, but is heard for most of its length.
        EXPECT_GT(voice.audibleShare(0.02f), 0.6) << "lasts " << voice.seconds() << " s";
    }
    // With no voice entries the loop checks nothing and would pass.
    EXPECT_GT(voices, 0) << "the manifest names no narration";
}

TEST(GeneratedSoundsTest, EffectsAndMusicAreHeardAndQuieterThanTheNarration) {
    for (const ManifestSound& sound : manifestSounds()) {
        if (sound.keyword == "voice") continue;
        SCOPED_TRACE(sound.name);
        DecodedSound decoded = decodeGenerated(sound);
        // The length may be off by one sample at most.
        EXPECT_NEAR(decoded.seconds(), sound.seconds, 1.0 / 22050);
        // The level asked for is a tenth of the narration's, as these sounds are quieter. One
        // shorter than a single window of 551 samples has a share of 0 and fails.
        EXPECT_GT(decoded.audibleShare(0.002f), 0.5);
        EXPECT_LT(decoded.loudest, 0.4f);
    }
}

TEST(GeneratedSoundsTest, GameAndMenuVoicesAreSpokenLikeTheNarrationNotTones) {
    // Sounds whose names carry their words: a child who cannot read plays the quizzes by ear.
    const char* const spoken[] = {"sfx/title_menghitung_benda",
                                  "sfx/title_menebak_alat_musik",
                                  "sfx/title_bermain_mengurai_jagung",
                                  "sfx/title_bermain_labirin",
                                  "sfx/title_pilih_bermain",
                                  "sfx/general_berapakah_jumlah",
                                  "sfx/general_yang_manakah_gambar",
                                  "sfx/general_bersiap_mulai",
                                  "sfx/benda_angklung",
                                  "sfx/benda_biola",
                                  "sfx/benda_jimbe",
                                  "sfx/benda_gitar",
                                  "sfx/benda_harpa",
                                  "sfx/benda_pianika",
                                  "sfx/benda_seruling",
                                  "sfx/benda_tamborin",
                                  "sfx/benda_terompet"};
    std::vector<ManifestSound> sounds = manifestSounds();
    for (const char* name : spoken) {
        SCOPED_TRACE(name);
        auto entry = std::find_if(sounds.begin(), sounds.end(),
                                  [&](const ManifestSound& sound) { return sound.name == name; });
        // This must stop the test, since entry is dereferenced below; the names after a missing
        // one are then not checked.
        ASSERT_NE(entry, sounds.end());
        EXPECT_EQ(entry->keyword, "voice");
        DecodedSound voice = decodeGenerated(*entry);
        // Speech is levelled to the narration's peak of 0.8 (give or take the encoding); tones stay under
        // 0.4.
        EXPECT_GT(voice.loudest, 0.6f);
        EXPECT_LE(voice.seconds(), entry->seconds - 0.2 + 1e-3);
    }
}
