#pragma once

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace assetgentest {

// A generated sound read back the way the engine reads it, through libvorbisfile.
struct DecodedSound {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;
    float loudest = 0.0f;
    double seconds() const { return static_cast<double>(samples.size()) / 22050; }

    // Share of 25 ms windows whose level is above the given RMS: how much of the sound is heard.
    double audibleShare(float rms) const {
        const size_t window = 22050 / 40;
        size_t windows = 0, loud = 0;
        for (size_t start = 0; start + window <= samples.size(); start += window, ++windows) {
            double sum = 0;
            for (size_t i = start; i < start + window; ++i)
                sum += samples[i] * samples[i];
            if (std::sqrt(sum / window) > rms) ++loud;
        }
        return windows ? static_cast<double>(loud) / windows : 0.0;
    }
};

inline DecodedSound decode(const std::filesystem::path& path) {
    DecodedSound sound;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        ADD_FAILURE() << "cannot decode " << path;
        return sound;
    }
    vorbis_info* info = ov_info(&file, -1);
    sound.channels = info->channels;
    sound.rate = info->rate;
    float** pcm = nullptr;
    int section = 0;
    for (long n; (n = ov_read_float(&file, &pcm, 4096, &section)) > 0;)
        for (long s = 0; s < n; ++s) {
            sound.samples.push_back(pcm[0][s]);
            sound.loudest = std::max(sound.loudest, std::fabs(pcm[0][s]));
        }
    EXPECT_EQ(ov_pcm_total(&file, -1), static_cast<ogg_int64_t>(sound.samples.size())) << path;
    ov_clear(&file);
    return sound;
}

} // namespace assetgentest
