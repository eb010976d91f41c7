#pragma once

#include "actions/Action.h"

#include <functional>

namespace engine {

// Calls a function once, when its turn comes.
class CallFunc : public ActionInstant {
  public:
    static RefPtr<CallFunc> create(std::function<void()> function);
    void update(float t) override;

    explicit CallFunc(std::function<void()> function) : _function(std::move(function)) {}

  private:
    std::function<void()> _function;
};

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
  public:
    static RefPtr<CallFuncN> create(std::function<void(Node*)> function);
    void update(float t) override;

    explicit CallFuncN(std::function<void(Node*)> function) : _function(std::move(function)) {}

  private:
    std::function<void(Node*)> _function;
};

} // namespace engine
