/*
 * Lets a test change environment variables for the length of a scope. The first change to a name
 * records its earlier state, and the destructor writes those states back.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace test {

// Sets and unsets environment variables while it lives, and puts back what was there before.
class EnvironmentOverride {
  public:
    EnvironmentOverride() = default;
    ~EnvironmentOverride() {
        for (const auto& [name, value] : _saved)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

    void set(const std::string& name, const std::string& value) {
        save(name);
        setenv(name.c_str(), value.c_str(), 1);
    }
    void unset(const std::string& name) {
        save(name);
        unsetenv(name.c_str());
    }

  private:
    void save(const std::string& name) {
        // Only the first call for a name may record it; after two set() calls a second save would
        // keep the test's own value as the original.
        if (_saved.count(name)) return;
        const char* value = std::getenv(name.c_str());
        // An empty optional means the variable did not exist, which differs from one set to "".
        _saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    std::map<std::string, std::optional<std::string>> _saved;
};

} // namespace test
