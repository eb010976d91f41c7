#include "scene/Texture2D.h"

#include "base/Log.h"
#include "scene/PictureCheck.h"
#include "scene/PngHeader.h"

#include <SDL2/SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>

namespace engine {
namespace {
// Twice the largest pack picture. A damaged or hostile header (a downloaded unit picture) may claim a
// picture of gigabytes; decoding it would stall the app or end it for want of memory.
constexpr uint32_t MAX_PICTURE_SIDE = 8192;

int drawingRenderers = 0;
// Pictures whose background decode is under way, for takeFinishedDecodes.
std::vector<WeakPtr<Texture2D>> decoding;

// What a file's first bytes say: whether anything could be read, and a PNG's sides from its whole header.
struct Header {
    bool readable = false;
    bool png = false;
    uint32_t width = 0, height = 0;
};

Header headerOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<uint8_t, 24> bytes{};
    Header header;
    header.readable = file && file.read(reinterpret_cast<char*>(bytes.data()), bytes.size()).gcount() > 0;
    // The generator writes PNG content under other extensions too, so the content decides, not the name.
    header.png = header.readable && file && png::readSides(bytes, header.width, header.height) &&
                 header.width > 0 && header.height > 0;
    return header;
}
} // namespace

Texture2D::~Texture2D() {
    if (_surface) SDL_FreeSurface(_surface);
}

void Texture2D::addDrawingRenderer() {
    ++drawingRenderers;
}

void Texture2D::removeDrawingRenderer() {
    if (drawingRenderers > 0) --drawingRenderers;
}

void Texture2D::releasePixels() {
    // A picture that is not a PNG has no header to size it by and was decoded at load: it keeps its pixels.
    if (!_surface || _keepPixels) return;
    SDL_FreeSurface(_surface);
    _surface = nullptr;
}

size_t Texture2D::decodedBytes() const {
    return _surface ? static_cast<size_t>(_surface->pitch) * static_cast<size_t>(_surface->h) : 0;
}

std::vector<RefPtr<Texture2D>> Texture2D::takeFinishedDecodes() {
    std::vector<RefPtr<Texture2D>> finished;
    std::erase_if(decoding, [&](const WeakPtr<Texture2D>& weak) {
        Texture2D* texture = weak.get();
        if (!texture) return true;
        if (texture->_decoding) {
            if (!texture->_decoding->isFinished()) return false;
            texture->getSurface();
        } else if (!texture->_surface) {
            return true; // taken and uploaded by a draw already
        }
        finished.emplace_back(texture);
        return true;
    });
    return finished;
}

RefPtr<Texture2D> Texture2D::createFromOutsideFile(const std::string& fullPath) {
    const Header header = headerOf(fullPath);
    if (!header.png || header.width > PictureCheck::MAX_SIDE || header.height > PictureCheck::MAX_SIDE) {
        logWarn("picture %s is not a PNG to show; not loaded", fullPath.c_str());
        return nullptr;
    }
    auto texture = makeRef<Texture2D>();
    texture->_path = fullPath;
    texture->_outside = true;
    texture->_width = static_cast<int>(header.width);
    texture->_height = static_cast<int>(header.height);
    texture->startDecode();
    return texture;
}

RefPtr<Texture2D> Texture2D::createFromPixels(const std::string& fullPath, SDL_Surface* pixels) {
    if (!pixels) return nullptr;
    auto texture = makeRef<Texture2D>();
    texture->_path = fullPath;
    texture->_outside = true;
    texture->_width = pixels->w;
    texture->_height = pixels->h;
    // Without a renderer nothing may ever draw it: its file is decoded again if one does.
    if (drawingRenderers == 0) {
        SDL_FreeSurface(pixels);
        return texture;
    }
    texture->_surface = pixels;
    decoding.emplace_back(texture.get());
    return texture;
}

void Texture2D::startDecode() {
    if (drawingRenderers == 0) return;
    _decoding = PictureDecoder::instance().enqueue(_path);
    decoding.emplace_back(this);
}

RefPtr<Texture2D> Texture2D::createFromFile(const std::string& fullPath) {
    auto texture = makeRef<Texture2D>();
    texture->_path = fullPath;
    const Header header = headerOf(fullPath);
    if (header.png && (header.width > MAX_PICTURE_SIDE || header.height > MAX_PICTURE_SIDE)) {
        logWarn("picture %s claims more than %u pixels a side; not loaded", fullPath.c_str(),
                MAX_PICTURE_SIDE);
        return nullptr;
    }
    if (header.png) {
        texture->_width = static_cast<int>(header.width);
        texture->_height = static_cast<int>(header.height);
        texture->startDecode();
        return texture;
    }

    // Other formats have no header we read: decode once and keep the pixels for the renderer.
    if (header.readable) texture->_surface = PictureDecoder::decodeRgba(fullPath);
    if (!texture->_surface) {
        logMissingAsset("picture", fullPath);
        return nullptr;
    }
    texture->_width = texture->_surface->w;
    texture->_height = texture->_surface->h;
    texture->_keepPixels = true;
    return texture;
}

SDL_Surface* Texture2D::getSurface() {
    if (_surface || _decodeFailed) return _surface;
    if (_outside && _decoding && !_decoding->isFinished()) return nullptr;
    std::string error;
    if (_decoding) {
        _surface = PictureDecoder::instance().take(_decoding, &error);
        _decoding.reset();
    } else {
        _surface = PictureDecoder::decodeRgba(_path, &error);
    }
    if (!_surface) {
        _decodeFailed = true;
        logWarn("cannot decode picture %s: %s", _path.c_str(), error.c_str());
    }
    return _surface;
}

} // namespace engine
