#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine::png {

inline constexpr std::array<uint8_t, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

inline uint32_t readBigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

inline bool hasSignature(const uint8_t* bytes, size_t size) {
    return size >= SIGNATURE.size() && std::memcmp(bytes, SIGNATURE.data(), SIGNATURE.size()) == 0;
}

// Signature, then the IHDR chunk: length, "IHDR", width, height. False when the bytes are not a PNG's
// start; the sides are as the file claims them.
inline bool readSides(const std::array<uint8_t, 24>& header, uint32_t& width, uint32_t& height) {
    if (!hasSignature(header.data(), header.size()) || std::memcmp(header.data() + 12, "IHDR", 4) != 0)
        return false;
    width = readBigEndian32(header.data() + 16);
    height = readBigEndian32(header.data() + 20);
    return true;
}

// True when the chunks after the signature reach IEND within the bytes, or the bytes are no PNG at all.
// libpng, as SDL_image drives it, never returns from a chunk that runs past the end of the file (a damaged
// download does that), so a PNG is decoded only when this holds.
inline bool chunksFit(const std::vector<uint8_t>& bytes) {
    if (!hasSignature(bytes.data(), bytes.size())) return true;
    size_t at = SIGNATURE.size();
    while (at + 12 <= bytes.size()) {
        const uint32_t length = readBigEndian32(bytes.data() + at);
        if (length > bytes.size() - at - 12) return false;
        const bool end = std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0;
        at += 12 + length;
        if (end) return true;
    }
    return false;
}

} // namespace engine::png
