/*
 * Runs timed callbacks from one list that update() walks in scheduling order, giving each timer
 * the time passed since it was last looked at. Callbacks may schedule and unschedule during the
 * walk: new timers go to the end of the list, and removed ones are only marked until the pass is
 * over, so the indices of the walk stay valid.
 */
#include "director/Scheduler.h"

#include "actions/Action.h"
#include "base/Clock.h"
#include "base/Ref.h"
#include "director/ActingNode.h"
#include "scene/Node.h"

#include <algorithm>

namespace engine {

void Scheduler::schedule(Callback callback, const Node* target, const std::string& key, float interval,
                         unsigned repeat, float delay) {
    unschedule(key, target);
    // lastTime starts at the current app time, so the first update() counts only the time since
    // this call.
    auto timer = std::make_shared<Timer>(Timer{target, key, std::move(callback), interval, repeat, delay,
                                               delay > 0, 0, 0, AppClock::now(), false});
    _timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    for (auto& t : _timers)
        if (!t->removed && t->target == target && t->key == key) t->removed = true;
    if (!_updating) std::erase_if(_timers, [](auto& t) { return t->removed; });
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    for (auto& t : _timers)
        if (t->target == target) t->removed = true;
    if (!_updating) std::erase_if(_timers, [](auto& t) { return t->removed; });
}

void Scheduler::unscheduleAll() {
    for (auto& t : _timers)
        t->removed = true;
    if (!_updating) _timers.clear();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return std::any_of(_timers.begin(), _timers.end(),
                       [&](auto& t) { return !t->removed && t->target == target && t->key == key; });
}

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(
        std::count_if(_timers.begin(), _timers.end(), [](auto& t) { return !t->removed; }));
}

void Scheduler::fire(Timer& timer, double dt) {
    // With repeat 2 the third run makes 3 > 2, so the timer runs three times in all.
    ++timer.timesExecuted;
    // A timer whose runs are used up is gone before its last callback runs, so the callback may
    // schedule the same key again.
    if (timer.repeat != REPEAT_FOREVER && timer.timesExecuted > timer.repeat) timer.removed = true;
    Callback callback = timer.callback; // the callback may unschedule (and so destroy) its own timer
    ActingNodeScope acting(timer.target);
    callback(static_cast<float>(dt));
}

void Scheduler::update(double now) {
    _updating = true;
    size_t count = _timers.size(); // timers added during the pass start in the next frame
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, since a callback that schedules can make the vector move its
        // elements.
        std::shared_ptr<Timer> timer = _timers[i];
        double dt = now - timer->lastTime;
        // Set before the checks below, so time that passes while the node is not running is
        // dropped and not made up later.
        timer->lastTime = now;
        // Checked before the target is touched: the node of a removed timer may be gone already.
        if (timer->removed) continue;
        RefPtr<Node> hold(const_cast<Node*>(timer->target));
        if (timer->target && !timer->target->isRunning()) continue;
        timer->elapsed += dt;
        if (timer->useDelay) {
            if (timer->elapsed < timer->delay - Action::TIME_EPSILON) continue;
            // The excess counts towards the first interval: a delay of 1 reached at 1.25 leaves
            // 0.25.
            timer->elapsed -= timer->delay;
            timer->useDelay = false;
            fire(*timer, timer->delay);
            if (timer->removed) continue;
        }
        if (timer->interval <= 0) {
            if (timer->elapsed > 0 || dt > 0) {
                double step = timer->elapsed;
                timer->elapsed = 0;
                fire(*timer, step);
            }
            continue;
        }
        // One long frame can fire several times: interval 0.5 with 1.25 elapsed gives two runs of
        // 0.5 and keeps 0.25.
        while (!timer->removed && timer->elapsed >= timer->interval - Action::TIME_EPSILON) {
            timer->elapsed -= timer->interval;
            fire(*timer, timer->interval);
        }
    }
    _updating = false;
    std::erase_if(_timers, [](auto& t) { return t->removed; });
}

} // namespace engine
