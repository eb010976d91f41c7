#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Makes room in a record that a run of hours keeps adding to: once it holds twice the kept count, the
// oldest half goes, so it never holds every entry since the start and trims only now and then.
template <class T> void keepLatest(std::vector<T>& records, size_t kept) {
    if (records.size() >= 2 * kept)
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(kept));
}

} // namespace engine
