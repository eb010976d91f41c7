#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct Colour {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

// A placeholder picture: a sprite frame inside a pack, or a packaged file of its own.
struct PictureEntry {
    std::string name; // frame name, or file path relative to the output folder
    int width = 0;
    int height = 0;
    std::optional<Colour> colour; // none: derived from the name
    int line = 0;
    // The name is written within this many pixels from the left edge, beside what a screen draws there.
    std::optional<int> nameWidth;
    // The smallest scale a screen draws the picture at: the name is written that much larger, so that it
    // reads there as it does on a picture drawn at its size.
    double shownScale = 1.0;
};

struct PackEntry {
    std::string name;
    std::vector<PictureEntry> frames;
    int line = 0;
};

enum class SoundKind {
    Effect, // a short audible sound of exactly the given length
    Music,  // a soft loop of exactly the given length
    Voice,  // a narration line, spoken so that it ends inside its slot
};

struct SoundEntry {
    std::string name;     // without extension; written as name + ".ogg"
    double seconds = 0.0; // effect and music: the length; voice: the slot the line must end in
    int line = 0;
    SoundKind kind = SoundKind::Effect;
    std::string text; // voice: the line as the page shows it
};

struct FontEntry {
    std::string name;   // output path
    std::string source; // path inside the font folder, e.g. truetype/liberation2/LiberationSans-Regular.ttf
    int line = 0;
};

struct Manifest {
    std::string path; // for messages
    std::vector<PackEntry> packs;
    std::vector<PictureEntry> files;
    std::vector<SoundEntry> sounds;
    std::vector<FontEntry> fonts;
};

} // namespace assetgen
