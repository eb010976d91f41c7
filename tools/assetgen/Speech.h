#pragma once

#include <string>
#include <vector>

namespace assetgen {

enum class SpeechResult {
    Spoken,
    Missing, // the speech program is not installed
    TooLong, // even at the fastest rate the line does not fit
    Failed,
};

// Speaks an Indonesian line with espeak-ng (the program's name or path), faster than the usual rate
// only as far as needed for it to last at most maxSeconds. Samples are mono at kSoundRate, with the
// silence espeak-ng leaves at both ends trimmed.
SpeechResult speakToFit(const std::string& program, const std::string& text, double maxSeconds,
                        std::vector<float>& samples, std::string& error);

// The samples of a 16-bit PCM mono WAV stream (a streamed file may give no sizes); empty when it is not one.
std::vector<float> decodeWav(const std::string& bytes, int& sampleRate);

} // namespace assetgen
