// The monkey's random input: where it taps, what else it does, and how long it waits in between.
#include "Monkey.h"

#include "director/Director.h"
#include "scene/Scene.h"

#include <vector>

namespace {
// How far past the design area's edges a tap may land.
constexpr float OUTSIDE = 40;
constexpr float DESIGN_WIDTH = 1024, DESIGN_HEIGHT = 768;

bool shown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible() || node->getDisplayedOpacity() == 0) return false;
    return true;
}
} // namespace

// Mostly short waits, now and then long enough for a narration, a clock or an animation to run out.
double Monkey::randomInterval() {
    std::uniform_real_distribution<double> unit(0, 1);
    double kind = unit(_random);
    if (kind < 0.6) return unit(_random) * 0.2;
    if (kind < 0.92) return 0.2 + unit(_random) * 1.3;
    return 1.5 + unit(_random) * 8;
}

// Half of the taps go to something the screen shows, so that buttons are found as often as a child finds
// them; the other half land anywhere.
engine::Node* Monkey::randomTarget() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    std::vector<engine::Node*> targets;
    scene->visitInDrawOrder([&](engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        if (size.width > 0 && size.height > 0 && size.width < DESIGN_WIDTH && shown(node))
            targets.push_back(node);
    });
    if (targets.empty()) return nullptr;
    return targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(_random)];
}

void Monkey::randomDrag() {
    std::uniform_real_distribution<float> x(-OUTSIDE, DESIGN_WIDTH + OUTSIDE),
        y(-OUTSIDE, DESIGN_HEIGHT + OUTSIDE);
    ScriptEvent touch;
    touch.kind = ScriptEvent::Kind::Down;
    touch.x = x(_random);
    touch.y = y(_random);
    play(touch);
    const int moves = std::uniform_int_distribution<int>(1, 12)(_random);
    std::uniform_real_distribution<float> stride(-120, 120);
    touch.kind = ScriptEvent::Kind::Move;
    for (int i = 0; i < moves; ++i) {
        step(std::uniform_int_distribution<int>(1, 4)(_random));
        touch.x += stride(_random);
        touch.y += stride(_random);
        play(touch);
        // Now and then a second finger comes down while the first still is; the rest of the drag is
        // that finger's, and its lift ends it.
        if (std::uniform_int_distribution<int>(0, 19)(_random) == 0) {
            touch.kind = ScriptEvent::Kind::Down;
            touch.x = x(_random);
            touch.y = y(_random);
            play(touch);
            touch.kind = ScriptEvent::Kind::Move;
        }
    }
    step(1);
    touch.kind = ScriptEvent::Kind::Up;
    play(touch);
}

void Monkey::randomEvent() {
    std::uniform_real_distribution<double> unit(0, 1);
    const double kind = unit(_random);
    if (kind < 0.42) {
        std::uniform_real_distribution<float> x(-OUTSIDE, DESIGN_WIDTH + OUTSIDE),
            y(-OUTSIDE, DESIGN_HEIGHT + OUTSIDE);
        tapAt(x(_random), y(_random));
    } else if (kind < 0.80) {
        if (engine::Node* target = randomTarget())
            tapNode(target);
        else
            tapAt(DESIGN_WIDTH / 2, DESIGN_HEIGHT / 2);
    } else if (kind < 0.90) {
        randomDrag();
    } else if (kind < 0.92) {
        ScriptEvent back;
        back.kind = ScriptEvent::Kind::Back;
        play(back);
    } else {
        // The phone leaves and comes back in steps: the Java part's pause report (its work waits in the
        // main-thread queue while the loop stands), maybe the application object's background step, and on
        // return the foreground step that restarts the loop, with the resume report before or after it.
        auto report = [this](ScriptEvent::Kind kind) {
            ScriptEvent event;
            event.kind = kind;
            play(event);
        };
        const bool paused = unit(_random) < 0.5;
        if (paused) report(ScriptEvent::Kind::Pause);
        if (!paused || unit(_random) < 0.5) report(ScriptEvent::Kind::Background);
        wait(randomInterval());
        const bool resumeFirst = paused && unit(_random) < 0.5;
        if (resumeFirst) report(ScriptEvent::Kind::Resume);
        report(ScriptEvent::Kind::Foreground);
        if (paused && !resumeFirst) report(ScriptEvent::Kind::Resume);
    }
}
