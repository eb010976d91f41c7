/*
 * Runs the actions of nodes, grouped in one entry per target with a slot per action. update()
 * steps the slots by app time and removes the finished ones. Actions may add or remove others
 * while they run, so removal merely empties a slot and compact() drops the empty slots and entries
 * once no pass is using them. An index by target address finds entries quickly and has to stay in
 * step with the list.
 */
#include "director/ActionManager.h"

#include "actions/Action.h"
#include "base/Clock.h"
#include "director/ActingNode.h"
#include "scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    Entry* entry = find(target);
    if (!entry) {
        // Entries are allocated one by one so that the pointers in the index and in update() stay
        // valid when the list grows.
        _entries.push_back(std::make_unique<Entry>(Entry{target, {}}));
        entry = _entries.back().get();
        _byTarget[target] = entry;
    }
    // Time counts from now, so the first step does not cover anything earlier. An action added
    // during a pass carries that pass's number, by which update() skips it.
    entry->slots.push_back(Slot{action, AppClock::now(), _updating ? _pass : 0});
    action->startWithTarget(target);
}

// Slots are only emptied here; the lists are compacted after the pass or the public call.
void ActionManager::removeSlot(Entry& entry, size_t index) {
    // Takes the reference out before stop() runs: the action stays alive for the call, and a
    // removal made from within it finds the slot already empty.
    RefPtr<Action> action = std::move(entry.slots[index].action);
    if (!action) return;
    entry.slots[index].action = nullptr;
    _needsCompact = true;
    action->stop();
}

void ActionManager::compactUnlessUpdating() {
    // During a pass, update() is walking these lists by index, so it compacts them itself at the
    // end.
    if (!_updating && _needsCompact) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getTarget());
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i)
        if (entry->slots[i].action.get() == action) {
            removeSlot(*entry, i);
            break;
        }
    compactUnlessUpdating();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i)
        if (entry->slots[i].action && entry->slots[i].action->getTag() == tag) {
            removeSlot(*entry, i);
            break;
        }
    compactUnlessUpdating();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // Counts down without going below zero: three slots are visited as 2, 1, 0. Emptying a slot
    // shifts none of the others.
    for (size_t i = entry->slots.size(); i-- > 0;)
        if (entry->slots[i].action && entry->slots[i].action->getTag() == tag) removeSlot(*entry, i);
    compactUnlessUpdating();
}

// The entry leaves the index at once, so that a node later made at the same address starts afresh.
void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    _byTarget.erase(target);
    // The null target makes a running pass skip the entry and lets compact() drop it.
    entry->target = nullptr;
    _needsCompact = true;
    for (size_t i = entry->slots.size(); i-- > 0;)
        removeSlot(*entry, i);
    compactUnlessUpdating();
}

void ActionManager::removeAllActions() {
    // Entries keep their target and stay in the index until compact() finds them empty.
    for (size_t e = 0; e < _entries.size(); ++e)
        for (size_t i = _entries[e]->slots.size(); i-- > 0;)
            removeSlot(*_entries[e], i);
    compactUnlessUpdating();
}

// The pointer is not an owning one; the slot holds the reference.
Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (auto& slot : entry->slots)
        if (slot.action && slot.action->getTag() == tag) return slot.action.get();
    return nullptr;
}

namespace {
template <class Slots> size_t countActions(const Slots& slots) {
    // Slots emptied but not yet compacted are not counted.
    return static_cast<size_t>(std::count_if(slots.begin(), slots.end(), [](auto& s) { return s.action; }));
}
} // namespace

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    return entry ? countActions(entry->slots) : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (auto& entry : _entries)
        n += countActions(entry->slots);
    return n;
}

void ActionManager::update(double now) {
    _updating = true;
    ++_pass;
    // Entries added during the pass hold only slots of this pass, which wait for the next one.
    size_t entryCount = _entries.size();
    for (size_t i = 0; i < entryCount; ++i) {
        Entry* entry = _entries[i].get();
        if (!entry->target) continue;
        // Keeps the node alive if one of its own actions removes it from its parent.
        RefPtr<Node> hold(entry->target);
        bool running = entry->target->isRunning();
        for (size_t j = 0; j < entry->slots.size(); ++j) {
            Slot& slot = entry->slots[j];
            if (slot.addedInPass == _pass) continue;
            double dt = now - slot.lastTime;
            // Moves on even while the node is not running, so a pause is not made up for later: a
            // node stopped from second 2 to 5 goes on with a step of one frame, not of 3 seconds.
            slot.lastTime = now;
            if (!running || !slot.action) continue;
            RefPtr<Action> action = slot.action; // survives its own removal
            ActingNodeScope acting(entry->target);
            action->step(dt);
            // step() may have grown the slot list and moved it, so the slot is reached by index
            // again rather than through the earlier reference. The comparison skips an action that
            // was already removed during its own step.
            if (action->isDone() && j < entry->slots.size() && entry->slots[j].action == action)
                removeSlot(*entry, j);
        }
    }
    _updating = false;
    if (_needsCompact) compact();
}

void ActionManager::compact() {
    _needsCompact = false;
    for (auto& entry : _entries)
        std::erase_if(entry->slots, [](const Slot& s) { return !s.action; });
    // Runs after the slots are trimmed, so that entries left empty are caught. Only an entry that
    // still has its target is taken out of the index: one with a null target left it earlier, and
    // its old address may by now belong to another node's entry.
    std::erase_if(_entries, [this](const std::unique_ptr<Entry>& e) {
        if (e->target && !e->slots.empty()) return false;
        if (e->target) _byTarget.erase(e->target);
        return true;
    });
}

} // namespace engine
