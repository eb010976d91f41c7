#include "backend/sdl/ScenePreparation.h"

#include "backend/sdl/NodePainter.h"
#include "scene/Label.h"
#include "scene/ParticleSystem.h"
#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"
#include "scene/Texture2D.h"

namespace engine {
namespace {
Texture2D* pictureOf(Node* node) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) return sprite->getTexture();
    if (auto* timer = dynamic_cast<ProgressTimer*>(node))
        return timer->getSprite() ? timer->getSprite()->getTexture() : nullptr;
    if (auto* particles = dynamic_cast<ParticleSystem*>(node)) return particles->getTexture();
    return nullptr;
}

// What the painter would make for this node alone, made now; true when something was made. Only pictures
// already decoded are uploaded: decoding one here would cost the frame as much as drawing it would.
bool prepare(Node* node, NodePainter& painter) {
    if (node->getDisplayedOpacity() == 0) return false;
    if (auto* label = dynamic_cast<Label*>(node)) {
        unsigned long long made = painter.labels().made();
        painter.labels().linesFor(label);
        return painter.labels().made() != made;
    }
    Texture2D* picture = pictureOf(node);
    if (!picture || !picture->hasPixels()) return false;
    unsigned long long made = painter.textures().made();
    painter.textures().get(picture);
    return painter.textures().made() != made;
}

// Hidden branches are not drawn, so not readied.
bool prepareTree(Node* node, NodePainter& painter) {
    if (!node->isVisible()) return false;
    if (prepare(node, painter)) return true;
    for (const auto& child : node->getChildren())
        if (prepareTree(child.get(), painter)) return true;
    return false;
}
} // namespace

bool prepareNextPiece(Node* scene, NodePainter& painter) {
    return scene && prepareTree(scene, painter);
}

} // namespace engine
