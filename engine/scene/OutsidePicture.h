#pragma once

#include "base/Ref.h"
#include "platform/Downloader.h"
#include "scene/Sprite.h"

#include <string>

namespace engine {

// Pictures the outside services send, cached in the writable folder: told by their PNG header before
// anything decodes them, decoded once as they arrive, off the main thread, and drawn from then on without a
// frame ever waiting for their pixels. Main thread only.
class OutsidePicture {
  public:
    // Downloads a picture into storagePath. The body is checked and decoded on the transfer thread: one that
    // is no picture to show is refused with why (the cached file stays as it was); one that is replaces the
    // cached file, and its pixels become the texture cache's picture for that path.
    static void download(Downloader& downloader, const std::string& url, const std::string& storagePath,
                         const std::string& identifier, Downloader::SuccessHandler onSuccess,
                         Downloader::ErrorHandler onError);
    // The cached file is there and its header passes. One that does not is removed with one log line under
    // `tag`, its texture with it.
    static bool isCached(const std::string& path, const char* tag);
    // A sprite of the cached picture, of the same texture each time; null when there is none to show.
    static RefPtr<Sprite> sprite(const std::string& path);
    // The file and its texture go.
    static void remove(const std::string& path);
};

} // namespace engine
