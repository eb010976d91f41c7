/*
 * Runs a stored function from update, which the instant step calls with 1; an empty function is
 * skipped.
 */
#include "actions/CallFunc.h"

namespace engine {

RefPtr<CallFunc> CallFunc::create(std::function<void()> function) {
    return makeRef<CallFunc>(std::move(function));
}

void CallFunc::update(float) {
    if (_function) _function();
}

RefPtr<CallFuncN> CallFuncN::create(std::function<void(Node*)> function) {
    return makeRef<CallFuncN>(std::move(function));
}

void CallFuncN::update(float) {
    // Unlike CallFunc, this needs a target, since the node is the argument.
    if (_function && _target) _function(_target);
}

} // namespace engine
