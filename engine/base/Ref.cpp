#include "base/Ref.h"

namespace engine {

Ref::~Ref() = default; // _alive dies with the object, which expires every WeakPtr

const std::shared_ptr<bool>& Ref::aliveFlag() const {
    if (!_alive) _alive = std::make_shared<bool>(true);
    return _alive;
}

} // namespace engine
