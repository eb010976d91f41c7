#pragma once

#include "Manifest.h"

#include <istream>
#include <string>
#include <vector>

namespace assetgen {

// Largest side of any picture; also the largest atlas page.
inline constexpr int kMaxPictureSide = 4096;
// Longest sound, so that a typo cannot ask for hours of audio.
inline constexpr double kMaxSoundSeconds = 3600.0;

struct ParseResult {
    Manifest manifest;
    std::vector<std::string> errors; // "path:line: message", in line order
};

// Reads the whole manifest and reports every bad line, not only the first, so one run shows them all.
ParseResult parseManifest(std::istream& input, const std::string& path);

// A path that stays inside the output folder: relative, no "..", no empty or "." parts, no backslash.
bool isSafeRelativePath(const std::string& path);

} // namespace assetgen
