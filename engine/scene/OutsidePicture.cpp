/*
 * Keeps each outside picture as a file and a texture under one key, its storage path. A download
 * shares one Arrival between two callbacks: the check fills it with decoded pixels, and the
 * success handler then moves them into the texture cache. isCached and remove take the texture out
 * along with the file, so the cache does not go on showing a picture whose file is gone.
 */
#include "scene/OutsidePicture.h"

#include "platform/FileUtils.h"
#include "scene/PictureCheck.h"
#include "scene/PictureDecoder.h"
#include "scene/TextureCache.h"

#include <SDL2/SDL_surface.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
namespace {
// The pixels of one download, from its check on the transfer thread to its success on the main thread.
struct Arrival {
    // Owned here until the success handler takes it; a download that fails after its check still
    // frees it through the destructor.
    SDL_Surface* pixels = nullptr;
    Arrival() = default;
    Arrival(const Arrival&) = delete;
    Arrival& operator=(const Arrival&) = delete;
    ~Arrival() {
        if (pixels) SDL_FreeSurface(pixels);
    }

    // The bytes checked are the bytes decoded, as a PNG only.
    std::string check(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                         std::istreambuf_iterator<char>()};
        // Comes before the decode, so a picture 5000 pixels wide is refused without memory being
        // spent on its pixels.
        if (std::string why = PictureCheck::problem(bytes); !why.empty())
            return "not a picture to show (" + why + ")";
        std::string error;
        pixels = PictureDecoder::decodePngRgba(bytes, &error);
        return pixels ? std::string() : "not a picture to show (does not decode: " + error + ")";
    }
};
} // namespace

void OutsidePicture::download(Downloader& downloader, const std::string& url, const std::string& storagePath,
                              const std::string& identifier, Downloader::SuccessHandler onSuccess,
                              Downloader::ErrorHandler onError) {
    auto arrival = std::make_shared<Arrival>();
    downloader.createDownloadFileTask(
        url, storagePath, identifier,
        [arrival, onSuccess = std::move(onSuccess)](const DownloadTask& task) {
            // Cached before onSuccess runs, so a handler that asks for the picture finds it. The
            // exchange leaves null behind, which keeps ~Arrival from freeing pixels it has given
            // away.
            TextureCache::getInstance()->putTexture(
                task.storagePath,
                Texture2D::createFromPixels(task.storagePath, std::exchange(arrival->pixels, nullptr)));
            if (onSuccess) onSuccess(task);
        },
        std::move(onError), DownloadLimit::WhileMoving,
        [arrival](const std::string& temporaryPath) { return arrival->check(temporaryPath); });
}

bool OutsidePicture::isCached(const std::string& path, const char* tag) {
    if (PictureCheck::keepIfPicture(path, tag)) return true;
    // Reached for a missing file too, not only for one that failed the check.
    TextureCache::getInstance()->removeTextureForKey(path);
    return false;
}

RefPtr<Sprite> OutsidePicture::sprite(const std::string& path) {
    Texture2D* texture = TextureCache::getInstance()->addOutsideImage(path);
    if (!texture) return nullptr;
    return Sprite::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

void OutsidePicture::remove(const std::string& path) {
    TextureCache::getInstance()->removeTextureForKey(path);
    auto* files = FileUtils::getInstance();
    if (files->isFileExist(path)) files->removeFile(path);
}

} // namespace engine
