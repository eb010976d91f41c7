#pragma once

namespace engine {

class Node;

// The node whose action or schedule runs right now (null in input handlers and queued work), so that a
// service can tell which screen asked for it.
const Node* actingNode();

// Sets the acting node for its lifetime and puts the earlier one back after.
class ActingNodeScope {
  public:
    explicit ActingNodeScope(const Node* node);
    ~ActingNodeScope();
    ActingNodeScope(const ActingNodeScope&) = delete;
    ActingNodeScope& operator=(const ActingNodeScope&) = delete;

  private:
    const Node* _previous;
};

} // namespace engine
