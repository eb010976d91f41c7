#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Ref;

// What the engine tells an observer (the desktop host's event log) as it happens: a scene asked for or
// released, a sound started, a setting written, an address opened. Emitting with no subscriber costs a
// check; subscribers run on the emitting thread, which for all of these is the main thread.
namespace events {

// A field value: text, a number or a flag, kept apart so that a writer can give each its own JSON type.
class Value {
  public:
    enum class Kind { Text, Number, Flag };

    Value(const char* text) : _kind(Kind::Text), _text(text ? text : "") {}
    Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    Value(double number) : _kind(Kind::Number), _number(number) {}
    Value(float number) : Value(static_cast<double>(number)) {}
    Value(int number) : Value(static_cast<double>(number)) {}
    Value(unsigned number) : Value(static_cast<double>(number)) {}
    Value(bool flag) : _kind(Kind::Flag), _flag(flag) {}

    Kind kind() const { return _kind; }
    const std::string& text() const { return _text; }
    double number() const { return _number; }
    bool flag() const { return _flag; }
    bool operator==(const Value&) const = default;

  private:
    Kind _kind;
    std::string _text;
    double _number = 0;
    bool _flag = false;
};

struct Field {
    std::string key;
    Value value;
};
using Fields = std::vector<Field>;

struct Record {
    double time; // app time in seconds
    std::string name;
    Fields fields;

    // The field's value, or null when the record has none of that key.
    const Value* find(const std::string& key) const;
};

using Subscriber = std::function<void(const Record&)>;
// Returns an id for unsubscribe.
int subscribe(Subscriber subscriber);
void unsubscribe(int id);
void emit(const std::string& name, Fields fields = {});

// The object's C++ class without namespaces ("SceneMenu"), for events that name screens.
std::string className(const Ref& object);

} // namespace events
} // namespace engine
