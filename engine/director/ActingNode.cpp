/*
 * Holds the current node in one variable; nested scopes must end in reverse order to restore it
 * correctly.
 */
#include "director/ActingNode.h"

namespace engine {
namespace {
const Node* current = nullptr; // main thread only
} // namespace

const Node* actingNode() {
    return current;
}

ActingNodeScope::ActingNodeScope(const Node* node) : _previous(current) {
    current = node;
}

ActingNodeScope::~ActingNodeScope() {
    current = _previous;
}

} // namespace engine
