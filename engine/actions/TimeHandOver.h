#pragma once

#include "actions/Action.h"

#include <algorithm>

namespace engine {

// What a chain of runs does once its current run has finished.
enum class NextRun {
    HAND_OVER, // the next run has started and takes the time left at once
    NEXT_STEP, // the next run has started and waits for the next step (a body of no duration)
    NONE,      // no run is left: the chain is done
};

// The one time hand-over of the actions that play runs one after another: the steps of a sequence, the
// rounds of a repeat. A finished run passes the time it did not use to the next run within the same
// step, measured from the chain time at which it should have ended, so that a run ending a hair early
// or late does not shift the runs after it and a chain of a hundred steps ends when their sum says.
//
// The chain gives: FiniteTimeAction* currentRun(), the run being played; double currentRunEnd(), the
// value of `clock` at which it should end; NextRun startNextRun(), which moves on (and may set `clock`
// back by a whole run); bool isStopped(), true once a run stopped the chain itself (a call that stopped
// the node's actions). `clock` counts the chain's time and gets dt here.
// Returns true once the chain is done, with the time it did not use in `left`.
template <class Chain> bool handOverTime(Chain& chain, double& clock, double dt, double& left) {
    clock += dt;
    left = 0;
    double given = dt;
    while (true) {
        FiniteTimeAction* run = chain.currentRun();
        run->step(given);
        if (chain.isStopped() || !run->isDone()) return false;
        given = std::max(0.0, clock - chain.currentRunEnd());
        switch (chain.startNextRun()) {
        case NextRun::HAND_OVER:
            break;
        case NextRun::NEXT_STEP:
            return false;
        case NextRun::NONE:
            left = given;
            return true;
        }
    }
}

} // namespace engine
