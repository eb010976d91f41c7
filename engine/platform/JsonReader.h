#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

namespace engine {

// Far deeper than any answer or settings file we read, far shallower than what would exhaust a stack
// when a document is written out again.
constexpr unsigned JSON_MAX_DEPTH = 64;

// Reads a JSON document from outside (a service's answer, a file on disk) without recursion on the stack,
// and refuses one nested deeper than maxDepth as it refuses any bad document. Empty text on success, else
// why it failed ("Missing a comma ... at offset 12"); on failure the document is left null.
std::string readJson(rapidjson::Document& document, std::string_view text,
                     unsigned maxDepth = JSON_MAX_DEPTH);

} // namespace engine
