/*
 * Passes named records to subscribers held in one process-wide list. emit() stamps the record with
 * app time and calls the subscribers in the order of their ids, which is the order they subscribed
 * in.
 */
#include "base/EngineEvents.h"

#include "base/Clock.h"
#include "base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

namespace engine::events {
namespace {
struct Subscribers {
    std::map<int, Subscriber> byId;
    int nextId = 1;
};

// Built on the first call, so code running during static initialization can already subscribe.
Subscribers& subscribers() {
    static Subscribers list;
    return list;
}
} // namespace

// With duplicate keys the first field wins. The pointer reaches into this record and lasts no
// longer than its fields.
const Value* Record::find(const std::string& key) const {
    for (const Field& field : fields)
        if (field.key == key) return &field.value;
    return nullptr;
}

int subscribe(Subscriber subscriber) {
    Subscribers& list = subscribers();
    int id = list.nextId++;
    list.byId[id] = std::move(subscriber);
    return id;
}

void unsubscribe(int id) {
    subscribers().byId.erase(id);
}

void emit(const std::string& name, Fields fields) {
    Subscribers& list = subscribers();
    if (list.byId.empty()) return;
    Record record{AppClock::now(), name, std::move(fields)};
    // A subscriber may unsubscribe itself (or another) while it runs: walk a copy of the ids.
    std::vector<int> ids;
    for (auto& [id, subscriber] : list.byId)
        ids.push_back(id);
    // Each id is looked up again: one removed before its turn is skipped, and one added meanwhile
    // waits for the next emit.
    for (int id : ids)
        if (auto it = list.byId.find(id); it != list.byId.end()) it->second(record);
}

std::string className(const Ref& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free. If demangling fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    auto colon = name.rfind("::");
    // In "engine::Sprite" the last "::" is at 6, so the name starts at 8: "Sprite".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace engine::events
