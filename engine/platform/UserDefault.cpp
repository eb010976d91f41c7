/*
 * Holds the settings in a map of typed values that mirrors one JSON file. The constructor fills
 * the map through load(), and the getters read only the map. A setter emits an event, then set()
 * stores the value and flush() writes the entire map out through serialize(). Nothing here takes a
 * lock.
 */
#include "platform/UserDefault.h"

#include "base/EngineEvents.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/JsonReader.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <memory>

namespace engine {
namespace {

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

std::string toJsonText(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace

UserDefault* UserDefault::getInstance() {
    auto& instance = instanceSlot();
    // Not make_unique: the constructor is private.
    if (!instance) instance.reset(new UserDefault());
    return instance.get();
}

// Pointers from getInstance() dangle after this. Nothing is written here, so a value whose earlier
// save failed is lost.
void UserDefault::destroyInstance() {
    instanceSlot().reset();
}

UserDefault::UserDefault() : _path(FileUtils::getInstance()->getWritablePath() + "UserDefault.json") {
    load();
}

// A missing file is no error: the map stays empty and no warning is logged. Text that does not
// parse and JSON with another root, such as [1], both count as corrupt.
void UserDefault::load() {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(_path)) return;
    std::string text = files->getStringFromFile(_path);
    rapidjson::Document document;
    if (std::string error = readJson(document, text); !error.empty()) {
        setAsideCorrupt(error);
        return;
    }
    if (!document.IsObject()) {
        setAsideCorrupt("not a JSON object");
        return;
    }
    // Should the file name a key twice, the later member wins.
    for (const auto& member : document.GetObject()) {
        std::string key(member.name.GetString(), member.name.GetStringLength());
        const rapidjson::Value& value = member.value;
        // IsInt() holds only for whole numbers that fit an int. So 42 is stored as an int, while
        // 3000000000, 1.5 and null go to OtherJson, and getIntegerForKey() answers its default for
        // them.
        if (value.IsBool())
            _values[key] = value.GetBool();
        else if (value.IsInt())
            _values[key] = value.GetInt();
        else if (value.IsString())
            _values[key] = std::string(value.GetString(), value.GetStringLength());
        else
            _values[key] = OtherJson{toJsonText(value)};
    }
}

// The rename has to come before any setter runs, since the next flush() writes a new file at the
// same path.
void UserDefault::setAsideCorrupt(const std::string& reason) {
    std::string aside = _path + ".corrupt";
    bool kept = FileUtils::getInstance()->renameFile(_path, aside);
    // The temporary string behind c_str() lives until the end of the full logWarn call, so the
    // pointer is valid while the line is formatted.
    logWarn("settings file %s is unreadable (%s); %s, starting with defaults", _path.c_str(), reason.c_str(),
            kept ? ("kept as " + aside).c_str() : "could not set it aside");
}

// get_if gives null for another type, so a missing key and a mismatch end alike. Nothing is
// converted: a stored int 1 read as a bool yields the default.
bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = _values.find(key);
    const bool* value = it == _values.end() ? nullptr : std::get_if<bool>(&it->second);
    return value ? *value : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    const int* value = it == _values.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    const std::string* value = it == _values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

// The event goes out before the map and the file change, in this setter and the two below.
void UserDefault::setBoolForKey(const std::string& key, bool value) {
    events::emit("setting", {{"key", key}, {"value", value}});
    set(key, value);
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    events::emit("setting", {{"key", key}, {"value", value}});
    set(key, value);
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    events::emit("setting", {{"key", key}, {"value", value}});
    set(key, value);
}

// Replaces whatever type the key held before, OtherJson included. An equal value is written to
// disk again too.
void UserDefault::set(const std::string& key, Value value) {
    _values[key] = std::move(value);
    flush();
}

// A failed write only warns. As each write carries the whole map, the next one that succeeds also
// saves what this one missed.
void UserDefault::flush() {
    if (!FileUtils::getInstance()->writeStringToFile(serialize(), _path))
        logWarn("settings not saved to %s; they stay in memory", _path.c_str());
}

std::string UserDefault::serialize() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    // The map iterates in key order, so equal settings give equal text whatever order they were
    // set in. RawValue copies an OtherJson text as it stands, without parsing it.
    for (const auto& [key, value] : _values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (auto* b = std::get_if<bool>(&value))
            writer.Bool(*b);
        else if (auto* i = std::get_if<int>(&value))
            writer.Int(*i);
        else if (auto* s = std::get_if<std::string>(&value))
            writer.String(s->data(), static_cast<rapidjson::SizeType>(s->size()));
        else if (auto* other = std::get_if<OtherJson>(&value))
            writer.RawValue(other->text.data(), other->text.size(), rapidjson::kObjectType);
    }
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace engine
