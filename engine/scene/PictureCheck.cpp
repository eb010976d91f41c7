#include "scene/PictureCheck.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "scene/PictureDecoder.h"
#include "scene/PngHeader.h"

#include <SDL2/SDL_surface.h>

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {
std::string sidesProblem(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0) return "a picture of no pixels";
    if (width <= PictureCheck::MAX_SIDE && height <= PictureCheck::MAX_SIDE) return {};
    return std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
           std::to_string(PictureCheck::MAX_SIDE) + " a side";
}
} // namespace

std::string PictureCheck::problem(const std::string& path, Depth depth) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.empty()) return "empty or unreadable";
    if (png::hasSignature(bytes.data(), bytes.size())) {
        std::array<uint8_t, 24> header{};
        uint32_t width = 0, height = 0;
        if (bytes.size() < header.size()) return "a PNG cut off in its header";
        std::copy_n(bytes.begin(), header.size(), header.begin());
        if (!png::readSides(header, width, height)) return "a PNG without its header";
        if (std::string problem = sidesProblem(width, height); !problem.empty()) return problem;
        if (!png::chunksFit(bytes)) return "a PNG cut off before its end";
        if (depth == Depth::Header) return {};
    }
    // Other formats have no header read here: only decoding tells.
    std::string error;
    SDL_Surface* surface = PictureDecoder::decodeRgba(path, &error);
    if (!surface) return "does not decode: " + error;
    std::string problem = sidesProblem(static_cast<uint32_t>(surface->w), static_cast<uint32_t>(surface->h));
    SDL_FreeSurface(surface);
    return problem;
}

bool PictureCheck::keepIfPicture(const std::string& path, Depth depth, const char* tag) {
    auto* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) return false;
    std::string why = problem(path, depth);
    if (why.empty()) return true;
    log::printf(LogPriority::Warn, tag, "%s is not a picture to show (%s); removed", path.c_str(),
                why.c_str());
    files->removeFile(path);
    return false;
}

} // namespace engine
