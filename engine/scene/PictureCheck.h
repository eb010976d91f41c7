#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Whether a file from outside (a download) is a picture a phone can show, told by its PNG header and chunks
// before anything decodes it: an error page, an empty or cut-off file, another format, or a picture larger
// than a phone's textures is none. Only PNG passes: the services send nothing else, and the sides of other
// formats (a GIF, a JPEG, an SVG) are known only to a decoder that has already paid for them.
class PictureCheck {
  public:
    // The largest texture side phones take.
    static constexpr uint32_t MAX_SIDE = 4096;

    // Empty when the bytes pass; otherwise what is wrong with them, for a log line.
    static std::string problem(const std::vector<uint8_t>& bytes);
    static std::string problem(const std::string& path);
    // True for a file that is there and passes. One that does not pass is removed with one log line
    // under `tag`: it is reported once and counts as not there from then on.
    static bool keepIfPicture(const std::string& path, const char* tag);
};

} // namespace engine
