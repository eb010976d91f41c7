#pragma once

#include <cstdint>
#include <string>

// A placeholder picture for the stand-in services: a coloured card with a round face on it, as PNG bytes
// (empty when it cannot be made).
std::string placeholderPng(int width, int height, uint32_t rgb);
