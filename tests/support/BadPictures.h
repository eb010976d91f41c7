#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace test {

// A real PNG of one colour and those sides.
std::string pngOfSides(int width, int height);
// The same as a JPEG and as an SVG; a GIF that claims those sides and holds no pixels.
std::string jpegOfSides(int width, int height);
std::string gifOfSides(int width, int height);
std::string svgOfSides(int width, int height);

// What a picture service may send instead of a picture a phone can show, as a body to serve or a file to
// leave in a cache.
struct BadPicture {
    const char* name;
    std::string bytes;
    bool passesHeaderCheck; // only decoding finds the fault
};
std::vector<BadPicture> badPictures();
inline void PrintTo(const BadPicture& picture, std::ostream* out) {
    *out << picture.name;
}

} // namespace test
