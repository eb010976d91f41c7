#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kSoundRate = 22050;

// Number of samples for a length: rounded to the nearest sample, so that ov_time_total reads the
// length back within half a sample.
int64_t soundSampleCount(double seconds);

// A silent mono Ogg Vorbis file of exactly soundSampleCount(seconds) samples. The stream serial is
// given so that the same manifest gives the same bytes.
bool writeSilentOgg(const std::filesystem::path& path, double seconds, int serial, std::string& error);

// A mono Ogg Vorbis file of these samples (kSoundRate a second, -1 to 1).
bool writeOgg(const std::filesystem::path& path, const std::vector<float>& samples, int serial,
              std::string& error);

} // namespace assetgen
