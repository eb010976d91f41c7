#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <string>

struct SDL_Surface;

namespace engine {

// A picture file. Its size comes from the image header at load; the pixels are decoded on first use by a
// renderer, so a headless run does not pay for decoding.
class Texture2D : public Ref {
  public:
    ~Texture2D() override;
    // Null with a log line when the file is missing or not a picture.
    static RefPtr<Texture2D> createFromFile(const std::string& fullPath);

    const std::string& getPath() const { return _path; }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(static_cast<float>(_width), static_cast<float>(_height)); }
    // Decoded RGBA pixels (owned by the texture); null when decoding fails.
    SDL_Surface* getSurface();

  private:
    std::string _path;
    int _width = 0, _height = 0;
    SDL_Surface* _surface = nullptr;
    bool _decodeFailed = false;
};

} // namespace engine
