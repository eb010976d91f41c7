#pragma once

#include <cstddef>
#include <string>

namespace test {

// {"member": [[[...]]]} with the list nested `depth` deep: an answer that overflows the stack of a reader
// that recurses.
inline std::string deeplyNested(const std::string& member, size_t depth) {
    return "{\"" + member + "\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

} // namespace test
