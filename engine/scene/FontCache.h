#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open TrueType fonts by file and point size, shared by every label; SDL_ttf starts on first use.
class FontCache {
  public:
    static FontCache* getInstance();
    static void destroyInstance();
    ~FontCache();

    // Null when the file cannot be opened as a font; the caller logs, as it knows the name asked for.
    TTF_Font* getFont(const std::string& fullPath, int pointSize);

  private:
    FontCache() = default;

    std::map<std::pair<std::string, int>, TTF_Font*> _fonts; // failures kept as null: not retried per label
    bool _ttfStarted = false;
};

} // namespace engine
