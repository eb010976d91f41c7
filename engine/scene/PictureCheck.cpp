/*
 * Tells whether bytes or a file are a PNG of acceptable size that is all there, and answers with
 * the reason when they are not. The cheap test of signature and sides comes first, and the walk
 * over the chunks follows only when it passes. The file version reads just the header for the
 * first test, then the rest, and hands everything to the byte version. keepIfPicture acts on the
 * answer by deleting a file that fails.
 */
#include "scene/PictureCheck.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "scene/PngHeader.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {
std::string sidesProblem(uint32_t width, uint32_t height) {
    // Sides of 4096 pass and 4097 does not; zero is caught first because it would pass the upper
    // limit.
    if (width == 0 || height == 0) return "a picture of no pixels";
    if (width <= PictureCheck::MAX_SIDE && height <= PictureCheck::MAX_SIDE) return {};
    return std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
           std::to_string(PictureCheck::MAX_SIDE) + " a side";
}

// The length is compared first, so a file shorter than the pattern never has bytes read past its
// end. Patterns are measured by strlen and must hold no zero byte.
bool startsWith(const std::vector<uint8_t>& bytes, const char* start) {
    const size_t size = std::strlen(start);
    return bytes.size() >= size && std::memcmp(bytes.data(), start, size) == 0;
}

// What the file is instead, as far as its first bytes tell, for the log line.
std::string notAPng(const std::vector<uint8_t>& bytes) {
    if (startsWith(bytes, "GIF8")) return "a GIF, not a PNG";
    if (startsWith(bytes, "\xFF\xD8\xFF")) return "a JPEG, not a PNG";
    if (startsWith(bytes, "<") || startsWith(bytes, "\xEF\xBB\xBF<"))
        return "markup (a page or an SVG), not a PNG";
    return "not a PNG";
}
} // namespace

namespace {
// PNG's 8-byte signature, then 8 bytes of chunk length and type, then 4 each for width and height.
constexpr size_t HEADER_BYTES = 24;

// The signature, the header and the sides; the chunks after them are not looked at.
std::string headerProblem(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return "empty or unreadable";
    // Tested before the length, so a short page or GIF is named for what it is and not called a
    // cut-off PNG.
    if (!png::hasSignature(bytes.data(), bytes.size())) return notAPng(bytes);
    std::array<uint8_t, HEADER_BYTES> header{};
    if (bytes.size() < header.size()) return "a PNG cut off in its header";
    std::copy_n(bytes.begin(), header.size(), header.begin());
    uint32_t width = 0, height = 0;
    if (!png::readSides(header, width, height)) return "a PNG without its header";
    return sidesProblem(width, height);
}
} // namespace

std::string PictureCheck::problem(const std::vector<uint8_t>& bytes) {
    if (std::string why = headerProblem(bytes); !why.empty()) return why;
    if (!png::chunksFit(bytes)) return "a PNG cut off before its end";
    return {};
}

std::string PictureCheck::problem(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes(HEADER_BYTES);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that cannot be opened leaves a count of 0, and the empty bytes are then reported as
    // unreadable.
    bytes.resize(static_cast<size_t>(file.gcount()));
    // The rest is read only for a PNG whose sides pass, to walk its chunks to their end.
    if (std::string why = headerProblem(bytes); !why.empty()) return why;
    // Continues after the header bytes already read; a file shorter than the header has returned
    // by now.
    bytes.insert(bytes.end(), std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return problem(bytes);
}

bool PictureCheck::keepIfPicture(const std::string& path, const char* tag) {
    auto* files = FileUtils::getInstance();
    // A missing file is no news: false without a log line.
    if (!files->isFileExist(path)) return false;
    std::string why = problem(path);
    if (why.empty()) return true;
    log::printf(LogPriority::Warn, tag, "%s is not a picture to show (%s); removed", path.c_str(),
                why.c_str());
    files->removeFile(path);
    return false;
}

} // namespace engine
