#pragma once

#include "base/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Label;

// The rendered lines of each label, made with SDL_ttf when the label's text, colours, outline or font change
// and freed when the label goes or has not been drawn for a while.
class LabelTextCache {
  public:
    // One line's glyphs (with their outline), placed from the top left of the label's content box.
    struct LineTexture {
        SDL_Texture* texture = nullptr;
        float x = 0, y = 0;
        float width = 0, height = 0;
    };

    explicit LabelTextCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~LabelTextCache();
    LabelTextCache(const LabelTextCache&) = delete;
    LabelTextCache& operator=(const LabelTextCache&) = delete;

    const std::vector<LineTexture>& linesFor(Label* label);
    // Called once a frame: frees what belongs to labels that are gone or were not drawn lately.
    void endFrame();
    size_t size() const { return _entries.size(); }
    // Line textures made so far: a new one may take the address of one that went.
    unsigned long long made() const { return _made; }
    // Called with each texture just before it is freed.
    void setGoneListener(std::function<void(SDL_Texture*)> listener) { _gone = std::move(listener); }

  private:
    struct Entry {
        WeakPtr<Label> owner;
        std::string signature;
        std::vector<LineTexture> lines;
        unsigned long long lastDrawn = 0;
    };

    static std::string signatureOf(const Label& label);
    void build(Label& label, Entry& entry);
    void release(Entry& entry);

    SDL_Renderer* _renderer;
    std::map<const Label*, Entry> _entries;
    unsigned long long _frame = 0;
    unsigned long long _made = 0;
    std::function<void(SDL_Texture*)> _gone;
};

} // namespace engine
