#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Placeholder sounds that can be told apart by ear. Everything is derived from the name, so the same
// manifest gives the same samples on every machine. Levels stay well under the narration's.

// A short sound of exactly that length: a tone, a chirp or a noise burst (chosen and pitched by the
// name), repeated in pulses when the sound is long, so that no part of it is silence.
std::vector<float> synthesiseEffect(const std::string& name, double seconds);

// A soft arpeggio over four chords in a key chosen by the name; it fades out at its end, so it loops
// without a click.
std::vector<float> synthesiseMusic(const std::string& name, double seconds);

// FNV-1a: a stable hash of the name for the choices above.
uint32_t nameHash(const std::string& name);

} // namespace assetgen
