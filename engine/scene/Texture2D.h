#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "scene/PictureDecoder.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// A picture file. Its size comes from the image header at load. Its pixels are decoded on first use by a
// renderer, so a headless run that draws nothing does not pay for decoding; while a renderer exists they
// are decoded off the main thread as soon as the picture loads.
class Texture2D : public Ref {
  public:
    ~Texture2D() override;
    // Null with a log line when the file is missing or not a picture.
    static RefPtr<Texture2D> createFromFile(const std::string& fullPath);
    // A picture from outside (a download), checked before: a PNG whose pixels no frame waits for. While a
    // renderer exists they are decoded in the background, and it draws nothing of the picture until they
    // have come; without one they are decoded when first asked for, as a pack's are.
    static RefPtr<Texture2D> createFromOutsideFile(const std::string& fullPath);
    // The same for pixels decoded already (as it arrived), owned by the texture from now on.
    static RefPtr<Texture2D> createFromPixels(const std::string& fullPath, SDL_Surface* pixels);

    const std::string& getPath() const { return _path; }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(static_cast<float>(_width), static_cast<float>(_height)); }
    // Decoded RGBA pixels (owned by the texture); null when decoding fails. Waits for a background decode
    // that is under way rather than decoding the file a second time, but for a picture from outside, which
    // is null until its pixels have come.
    SDL_Surface* getSurface();
    bool hasPixels() const { return _surface != nullptr; }
    // A background decode is under way: null pixels now are not the picture's last word.
    bool isDecoding() const { return _decoding != nullptr; }
    // Once a renderer holds its own copy, the decoded pixels go, as a phone frees them after the upload to
    // the graphics memory. Asking for them again decodes the file again.
    void releasePixels();
    size_t decodedBytes() const;

    // Renderers count themselves in: while any exists, loading starts a background decode.
    static void addDrawingRenderer();
    static void removeDrawingRenderer();
    // Main thread: the pictures whose background decode has finished since the last call, pixels taken.
    static std::vector<RefPtr<Texture2D>> takeFinishedDecodes();

  private:
    void startDecode();

    std::string _path;
    int _width = 0, _height = 0;
    SDL_Surface* _surface = nullptr;
    bool _decodeFailed = false;
    bool _keepPixels = false;
    bool _outside = false;
    std::shared_ptr<PictureDecoder::Job> _decoding;
};

} // namespace engine
