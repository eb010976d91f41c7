#pragma once

namespace engine {

class Node;
class NodePainter;

// Readies, a piece a frame, what a scene about to show will need the first time it is drawn (its pictures
// uploaded, its labels' text rendered), so that the frame where it first shows finds them made. A piece is
// one upload or one label; true when one was made, false once the scene lacks nothing.
bool prepareNextPiece(Node* scene, NodePainter& painter);

} // namespace engine
