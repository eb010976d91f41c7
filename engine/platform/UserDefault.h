#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// Settings: one JSON object in FileUtils' writable folder ("UserDefault.json"), read on first use and
// written whole, atomically, on every change. A getter of the wrong type for a stored key returns the
// default. A corrupt file is set aside as "UserDefault.json.corrupt" with one warning, and the settings start
// empty.
class UserDefault {
  public:
    static UserDefault* getInstance();
    // Forgets the in-memory settings; the next getInstance() reads the file again (as after a restart).
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void setBoolForKey(const std::string& key, bool value);
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    void setIntegerForKey(const std::string& key, int value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    void setStringForKey(const std::string& key, const std::string& value);

    // Every set writes already; this writes again, for callers that flush by habit.
    void flush();

    // Where the settings live; fixed when the instance reads the file.
    const std::string& filePath() const { return _path; }

  private:
    // A value of a type this version does not use (a float, an array, ...) is kept as its JSON text and
    // written back unchanged, so that nothing in the file is lost.
    struct OtherJson {
        std::string text;
    };
    using Value = std::variant<bool, int, std::string, OtherJson>;

    UserDefault();
    void load();
    void setAsideCorrupt(const std::string& reason);
    void set(const std::string& key, Value value);
    std::string serialize() const;

    std::string _path;
    std::map<std::string, Value> _values;
};

} // namespace engine
