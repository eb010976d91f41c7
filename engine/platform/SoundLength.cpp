/*
 * Asks vorbisfile for the total time of a file that it opens and closes around the question.
 */
#include "platform/SoundLength.h"

#include <vorbis/vorbisfile.h>

namespace engine {

std::optional<double> soundLength(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
    // -1 asks for the whole file, all its chained streams together; an error comes back negative.
    double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    if (seconds < 0) return std::nullopt;
    return seconds;
}

} // namespace engine
