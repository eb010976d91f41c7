#pragma once

#include <string>

namespace engine {
class Node;
}

// The node tree under the node as pretty JSON: for each node its class, name, tag, z-order, position,
// anchor, content size, scales, rotation, opacity, colour, visibility, running actions, and what it shows
// (a sprite's flips and picture, a label's text and text colour), with its children in drawing order.
std::string dumpNodeTree(engine::Node* root);
