/*
 * Keeps scene factories in one map by name, builds a scene on demand, and lists the names in
 * sorted order, as std::map holds them.
 */
#include "director/SceneRegistry.h"

#include "scene/Scene.h"

#include <map>

namespace engine::SceneRegistry {
namespace {
std::map<std::string, Factory>& factories() {
    // Made on the first call, so add() works from static initialisers, whatever their order.
    static std::map<std::string, Factory> map;
    return map;
}
} // namespace

bool add(const std::string& name, Factory factory) {
    factories()[name] = std::move(factory);
    return true;
}

RefPtr<Scene> create(const std::string& name) {
    auto it = factories().find(name);
    return it == factories().end() ? nullptr : it->second();
}

bool has(const std::string& name) {
    return factories().count(name) > 0;
}

std::vector<std::string> names() {
    std::vector<std::string> out;
    for (auto& [name, factory] : factories())
        out.push_back(name);
    return out;
}

} // namespace engine::SceneRegistry
