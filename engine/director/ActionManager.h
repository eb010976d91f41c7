#pragma once

#include "actions/Action.h"
#include "base/Ref.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node. An action gets the app time that passed since it was added (or last
// stepped), so one added between frames gets the whole next step and one added while actions run starts
// ticking in the next frame, whichever node it is on. Actions of a node that is not running keep still.
// A node may be freed during the pass (a call removes it): its entry is let go of, never read again.
class ActionManager {
  public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Total of running actions on all nodes (tests, benchmarks).
    size_t getNumberOfRunningActions() const;

    void update(double now);

  private:
    struct Slot {
        RefPtr<Action> action;
        double lastTime;
        // The pass during which it was added (0: between passes); such a slot waits for the next one.
        unsigned long long addedInPass;
    };
    struct Entry {
        // Null once the node's actions were all removed (as when it is destroyed): the pass skips it.
        Node* target;
        std::vector<Slot> slots;
    };
    Entry* find(const Node* target) const;
    void removeSlot(Entry& entry, size_t index);
    void compact();
    void compactUnlessUpdating();

    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<const Node*, Entry*> _byTarget;
    bool _updating = false;
    bool _needsCompact = false;
    unsigned long long _pass = 0;
};

} // namespace engine
