#include "actions/Blink.h"

#include "base/Log.h"
#include "scene/Node.h"

#include <cmath>

namespace engine {

Blink::Blink(float duration, int times) : ActionInterval(duration), _times(times) {
    if (_times < 0) {
        logWarn("blink: %d times asked for, not blinking", times);
        _times = 0;
    }
}

RefPtr<Blink> Blink::create(float duration, int times) {
    return makeRef<Blink>(duration, times);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!_target) return;
    if (t >= 1 || _times == 0) {
        _target->setVisible(_originalVisible);
        return;
    }
    // Each blink is a hidden half then a shown half, so the first change is visible at once.
    float slice = 1.f / static_cast<float>(_times);
    float within = std::fmod(std::max(t, 0.f), slice);
    _target->setVisible(within > slice / 2 ? _originalVisible : !_originalVisible);
}

void Blink::stop() {
    // Once done, update(1) has restored it; a later change by someone else must stand.
    if (_target && !_done) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

} // namespace engine
