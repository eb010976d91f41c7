#pragma once

#include <optional>
#include <string>

namespace engine {

// Playing length in seconds of an Ogg Vorbis file, read from its headers and last granule position
// (nothing is decoded); empty when the file cannot be opened or is not Ogg Vorbis.
std::optional<double> soundLength(const std::string& path);

} // namespace engine
