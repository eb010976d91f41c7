/*
 * Holds the frames and timing that Animate plays, cleaned up once at creation so that playback
 * meets no null frame, negative delay or zero loop count.
 */
#include "actions/Animation.h"

#include "base/Log.h"

namespace engine {

RefPtr<Animation> Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                                    float delayPerUnit, unsigned loops) {
    auto animation = makeRef<Animation>();
    for (SpriteFrame* frame : frames)
        if (frame) animation->_frames.emplace_back(frame);
    if (animation->_frames.size() != frames.size())
        logWarn("animation: %zu of %zu frames are missing, left out",
                frames.size() - animation->_frames.size(), frames.size());
    if (delayPerUnit < 0) {
        logWarn("animation: negative delay %g, showing frames without delay", delayPerUnit);
        delayPerUnit = 0;
    }
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops == 0 ? 1 : loops;
    return animation;
}

double Animation::getDuration() const {
    return static_cast<double>(_frames.size()) * _delayPerUnit * _loops;
}

} // namespace engine
