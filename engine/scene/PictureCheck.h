#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Whether a file from outside (a download) is a picture a phone can show, asked before it is kept or
// drawn: an error page, an empty or cut-off file, or a picture larger than a phone's textures is none.
class PictureCheck {
  public:
    // The largest texture side phones take.
    static constexpr uint32_t MAX_SIDE = 4096;

    enum class Depth {
        Header, // the PNG's header, sides and chunks (other formats are decoded): cheap enough for every use
        Decode, // decoded as well: once, when the file arrives
    };

    // Empty when the file passes; otherwise what is wrong with it, for a log line.
    static std::string problem(const std::string& path, Depth depth);
    // True for a file that is there and passes. One that does not pass is removed with one log line
    // under `tag`: it is reported once and counts as not there from then on.
    static bool keepIfPicture(const std::string& path, Depth depth, const char* tag);
};

} // namespace engine
