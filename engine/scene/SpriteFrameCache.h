#pragma once

#include "scene/SpriteFrame.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace engine {

// Sprite frames by name, from texture-atlas plists.
class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Adds every frame of the plist, cut from the texture file. A missing or unreadable plist or texture
    // leaves the cache unchanged, with a log line.
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // The texture named by the plist's metadata, beside the plist.
    void addSpriteFramesWithFile(const std::string& plist);
    void removeSpriteFramesFromFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(const RefPtr<SpriteFrame>& frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    // Null when no loaded pack holds it (no log: callers decide).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    size_t frameCount() const { return _frames.size(); }

  private:
    // textureName maps the metadata's texture file name (maybe empty) to the name to load.
    void loadPlist(const std::string& plist,
                   const std::function<std::string(const std::string&)>& textureName);
    // plistNames: the set of the pack that gives the name, or null for a frame added by hand.
    void storeFrame(const RefPtr<SpriteFrame>& frame, const std::string& name,
                    std::set<std::string>* plistNames);

    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    std::map<std::string, std::set<std::string>> _framesByPlist;
};

} // namespace engine
