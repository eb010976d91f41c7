/*
 * Loads atlas plists into a table of sprite frames by name. A load first parses the whole plist
 * into plain structs, then gets the picture from the texture cache, and only then stores frames,
 * so a pack that is refused adds none. Two tables are kept in step: _frames resolves a name, and
 * _framesByPlist holds the names each pack owns, so that a pack can be removed as a unit. The
 * parsing helpers report errors by throwing PlistError, which loadPlist catches and logs.
 */
#include "scene/SpriteFrameCache.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "scene/TextureCache.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace engine {
namespace {
// Made on first use. After destroyInstance the next getInstance makes a new cache, so a pointer to
// the old one must not be kept.
SpriteFrameCache* instance = nullptr;

// One frame as the plist describes it, without a texture, so that parsing can finish before a
// picture is loaded.
struct FrameEntry {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;
};

struct ParsedPlist {
    std::vector<FrameEntry> frames;
    std::string textureFileName; // from the metadata; may be empty
};

// A plist is malformed as a whole: a bad frame refuses the file, so a pack never half loads.
struct PlistError {
    std::string reason;
};

// Dictionaries are <key>name</key> followed by the value element.
pugi::xml_node dictValue(pugi::xml_node dict, const char* key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string_view(k.text().get()) == key) return k.next_sibling();
    // The empty node reads as an empty name and empty text, so callers can test those without a
    // null check.
    return {};
}

// "{{x,y},{w,h}}" or "{x,y}": exactly `count` numbers between braces and commas.
std::optional<std::vector<float>> numbers(const char* text, size_t count) {
    std::vector<float> out;
    const char* p = text;
    // Separators are skipped wherever they stand and the nesting is not checked: "{{2,3},{40,50}}"
    // and "2 3 40 50" both give 2, 3, 40, 50.
    while (*p) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
            continue;
        }
        char* end = nullptr;
        float value = std::strtof(p, &end);
        // strtof leaves end at p when no number starts there. It also accepts "inf" and "nan",
        // hence the finiteness test.
        if (end == p || !std::isfinite(value)) return std::nullopt;
        out.push_back(value);
        p = end;
    }
    if (out.size() != count) return std::nullopt;
    return out;
}

std::string stringValue(pugi::xml_node dict, const char* key, const std::string& frame) {
    pugi::xml_node value = dictValue(dict, key);
    // Catches a missing key as well as a value of another type, since the empty node's name is not
    // "string" either.
    if (std::string_view(value.name()) != "string") throw PlistError{"frame " + frame + " lacks " + key};
    return value.text().get();
}

Rect rectValue(pugi::xml_node dict, const char* key, const std::string& frame) {
    auto n = numbers(stringValue(dict, key, frame).c_str(), 4);
    // Only width and height must not be negative; x and y may be.
    if (!n || (*n)[2] < 0 || (*n)[3] < 0) throw PlistError{"frame " + frame + " has a bad " + key};
    return Rect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
}

std::vector<float> pairValue(pugi::xml_node dict, const char* key, const std::string& frame) {
    auto n = numbers(stringValue(dict, key, frame).c_str(), 2);
    if (!n) throw PlistError{"frame " + frame + " has a bad " + key};
    return *n;
}

float numberValue(pugi::xml_node dict, const char* key, const std::string& frame) {
    pugi::xml_node value = dictValue(dict, key);
    std::string_view type = value.name();
    if (type != "integer" && type != "real") throw PlistError{"frame " + frame + " lacks " + key};
    return value.text().as_float();
}

// A plist writes a boolean as the element <true/> or <false/>, so the name is the value. A missing
// key counts as false.
bool boolValue(pugi::xml_node dict, const char* key) {
    return std::string_view(dictValue(dict, key).name()) == "true";
}

FrameEntry parseFrame(pugi::xml_node dict, const std::string& name, int format) {
    FrameEntry entry;
    entry.name = name;
    // The format decides the keys: 0 has one number element per value, 1 and 2 pack the values
    // into brace strings, and 3 does so under other key names and adds aliases.
    if (format == 0) {
        entry.rect = Rect(numberValue(dict, "x", name), numberValue(dict, "y", name),
                          numberValue(dict, "width", name), numberValue(dict, "height", name));
        entry.offset = Vec2(numberValue(dict, "offsetX", name), numberValue(dict, "offsetY", name));
        entry.originalSize =
            Size(numberValue(dict, "originalWidth", name), numberValue(dict, "originalHeight", name));
    } else if (format == 1 || format == 2) {
        entry.rect = rectValue(dict, "frame", name);
        // Format 1 frames stay unrotated, even if the key is there.
        entry.rotated = format == 2 && boolValue(dict, "rotated");
        auto offset = pairValue(dict, "offset", name);
        auto source = pairValue(dict, "sourceSize", name);
        entry.offset = Vec2(offset[0], offset[1]);
        entry.originalSize = Size(source[0], source[1]);
    } else {
        entry.rect = rectValue(dict, "textureRect", name);
        entry.rotated = boolValue(dict, "textureRotated");
        auto offset = pairValue(dict, "spriteOffset", name);
        auto source = pairValue(dict, "spriteSourceSize", name);
        entry.offset = Vec2(offset[0], offset[1]);
        entry.originalSize = Size(source[0], source[1]);
        pugi::xml_node aliases = dictValue(dict, "aliases");
        for (pugi::xml_node alias = aliases.child("string"); alias; alias = alias.next_sibling("string"))
            entry.aliases.emplace_back(alias.text().get());
    }
    // Older packers leave sourceSize zero for untrimmed pictures.
    if (entry.originalSize.width <= 0 || entry.originalSize.height <= 0) entry.originalSize = entry.rect.size;
    return entry;
}

ParsedPlist parsePlist(const std::string& content) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_string(content.c_str());
    if (!parsed) throw PlistError{std::string("not XML: ") + parsed.description()};
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) throw PlistError{"no top-level dictionary"};
    pugi::xml_node frames = dictValue(root, "frames");
    if (std::string_view(frames.name()) != "dict") throw PlistError{"no frames dictionary"};

    ParsedPlist out;
    // Stays 0 when the plist has no metadata or the metadata names no format.
    int format = 0;
    pugi::xml_node metadata = dictValue(root, "metadata");
    if (metadata) {
        format = dictValue(metadata, "format").text().as_int(0);
        out.textureFileName = dictValue(metadata, "textureFileName").text().get();
    }
    // Must come before the frames are read, because parseFrame takes whatever is not 0, 1 or 2 for
    // format 3.
    if (format < 0 || format > 3) throw PlistError{"unknown format " + std::to_string(format)};

    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        std::string name = key.text().get();
        pugi::xml_node dict = key.next_sibling();
        if (name.empty() || std::string_view(dict.name()) != "dict")
            throw PlistError{"frame without a dictionary"};
        out.frames.push_back(parseFrame(dict, name, format));
    }
    return out;
}

// Keeps the slash, so a file name can be appended directly: "ui/icons.plist" gives "ui/", and a
// bare name gives an empty string.
std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}
} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance) instance = new SpriteFrameCache();
    return instance;
}

void SpriteFrameCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    // The caller's texture is used whatever the metadata says.
    loadPlist(plist, [&textureFile](const std::string&) { return textureFile; });
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    loadPlist(plist, [&plist](const std::string& metadataTexture) {
        // The metadata's name is relative to the plist: for "ui/icons.plist", "sheet.png" becomes
        // "ui/sheet.png". With no name there, the result is "ui/icons.png".
        if (!metadataTexture.empty()) return directoryOf(plist) + metadataTexture;
        size_t dot = plist.find_last_of('.');
        return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    });
}

void SpriteFrameCache::loadPlist(const std::string& plist,
                                 const std::function<std::string(const std::string&)>& textureName) {
    // Packs are known by the plist name as the caller spelled it. A repeated load returns here,
    // even when it asks for another texture.
    if (isSpriteFramesWithFileLoaded(plist)) return;
    FileUtils* files = FileUtils::getInstance();
    std::string plistPath = files->fullPathForFilename(plist);
    if (plistPath.empty()) {
        logMissingAsset("pack", plist);
        return;
    }
    ParsedPlist parsed;
    try {
        parsed = parsePlist(files->getStringFromFile(plistPath));
    } catch (const PlistError& error) {
        logWarn("malformed pack %s: %s", plist.c_str(), error.reason.c_str());
        return;
    }
    // Can be asked only after parsing, since the choice may depend on the metadata.
    std::string textureFile = textureName(parsed.textureFileName);
    if (files->fullPathForFilename(textureFile).empty()) {
        logMissingAsset("pack", textureFile);
        return;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) return; // the texture cache logged the undecodable picture

    // Creating this entry is what marks the pack as loaded. The failures above return before it,
    // so a later call tries them again. Its address also tells storeFrame which pack is loading.
    std::set<std::string>& names = _framesByPlist[plist];
    for (const FrameEntry& entry : parsed.frames) {
        RefPtr<SpriteFrame> frame = SpriteFrame::create(texture, entry.rect, entry.rotated, entry.offset,
                                                        entry.originalSize, entry.name);
        // Aliases share this one frame object, so its getName gives the main name whichever name
        // found it.
        storeFrame(frame, entry.name, &names);
        for (const std::string& alias : entry.aliases)
            storeFrame(frame, alias, &names);
    }
}

// Stores or replaces a name and updates its owner. If packs A and B both have "coin" and B loads
// second, "coin" leaves A's set: removing A keeps B's frame, while removing B drops the name
// without bringing A's back.
void SpriteFrameCache::storeFrame(const RefPtr<SpriteFrame>& frame, const std::string& name,
                                  std::set<std::string>* plistNames) {
    // A name belongs to the pack that gave it last: removing an older pack must not take it away.
    for (auto& [plist, names] : _framesByPlist)
        if (&names != plistNames) names.erase(name);
    _frames[name] = frame;
    if (plistNames) plistNames->insert(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto found = _framesByPlist.find(plist);
    if (found == _framesByPlist.end()) return;
    // The set holds only names the pack still owns, so those a later pack or addSpriteFrame took
    // over stay.
    for (const std::string& name : found->second)
        _frames.erase(name);
    // Erased after the loop that reads its set. With the entry gone, the same plist can be loaded
    // again.
    _framesByPlist.erase(found);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _framesByPlist.contains(plist);
}

void SpriteFrameCache::addSpriteFrame(const RefPtr<SpriteFrame>& frame, const std::string& name) {
    if (!frame) {
        logWarn("sprite frame %s: no frame given", name.c_str());
        return;
    }
    // With no owner, the name leaves every pack's set, so removing a pack loaded earlier does not
    // take this frame away.
    storeFrame(frame, name, nullptr);
}

// The pack still counts as loaded, so adding its plist again does not bring the name back until
// the pack itself is removed.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    _frames.erase(name);
    for (auto& [plist, names] : _framesByPlist)
        names.erase(name);
}

// Null for an unknown name. The pointer is borrowed from the table, so a caller that keeps the
// frame beyond its removal needs a reference of its own.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

} // namespace engine
