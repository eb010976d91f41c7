/*
 * Saves a surface as a PNG or a string as a file, creating the parent folders first, and turns a
 * failure into a log line and a false return.
 */
#include "Screenshot.h"

#include "base/Log.h"

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>

namespace {
bool makeParentFolder(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare name such as "shot.png" has no parent, so there is nothing to create.
    if (parent.empty()) return true;
    std::error_code error;
    // The call also returns false when the folders already exist, so success is judged by the
    // error code alone.
    std::filesystem::create_directories(parent, error);
    if (error)
        engine::log::printf(engine::LogPriority::Warn, "host", "cannot make %s: %s", parent.c_str(),
                            error.message().c_str());
    return !error;
}
} // namespace

bool writePng(SDL_Surface* picture, const std::string& path) {
    if (!picture) {
        engine::log::write(engine::LogPriority::Warn, "host", "no frame to write to " + path);
        return false;
    }
    if (!makeParentFolder(path)) return false;
    if (IMG_SavePNG(picture, path.c_str()) != 0) {
        engine::log::printf(engine::LogPriority::Warn, "host", "cannot write %s: %s", path.c_str(),
                            IMG_GetError());
        return false;
    }
    return true;
}

bool writeTextFile(const std::string& text, const std::string& path) {
    if (!makeParentFolder(path)) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing pushes the buffered bytes out now, so a failed write shows here; a failed open has
    // already marked the stream as bad and is caught by the same test.
    if (!out.flush()) {
        engine::log::write(engine::LogPriority::Warn, "host", "cannot write " + path);
        return false;
    }
    return true;
}
