#pragma once

#include <string>

struct SDL_Surface;

// Writes the picture as a PNG, making the folders on the way; false (with a log line) when it cannot.
bool writePng(SDL_Surface* picture, const std::string& path);
// Writes the text to the file, making the folders on the way; false (with a log line) when it cannot.
bool writeTextFile(const std::string& text, const std::string& path);
