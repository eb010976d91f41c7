#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Timed callbacks. A node's timers run only while the node is running; timers without a node always run.
// Like actions, a timer counts the app time since it was scheduled, so a one-second timer fires every
// 60 frames of 1/60 s for ever.
class Scheduler {
  public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffe;

    // interval 0: every frame. repeat: extra runs after the first. delay: time before the first run
    // (when 0 the first run comes after one interval). Scheduling a key again replaces its timer.
    void schedule(Callback callback, const Node* target, const std::string& key, float interval,
                  unsigned repeat = REPEAT_FOREVER, float delay = 0);
    void unschedule(const std::string& key, const Node* target);
    void unscheduleAllForTarget(const Node* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const Node* target) const;
    size_t timerCount() const;

    void update(double now);

  private:
    struct Timer {
        const Node* target;
        std::string key;
        Callback callback;
        double interval;
        unsigned repeat;
        double delay;
        bool useDelay;
        unsigned timesExecuted = 0;
        double elapsed = 0;
        double lastTime;
        bool removed = false;
    };
    void fire(Timer& timer, double dt);

    std::vector<std::shared_ptr<Timer>> _timers;
    bool _updating = false;
};

} // namespace engine
