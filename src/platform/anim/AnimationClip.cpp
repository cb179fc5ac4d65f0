/*
 * Maps the time spent in a state to a time inside the clip and registers the clip's fields for
 * scene data.
 */
#include "platform/anim/AnimationClip.h"

#include <cmath>

#include "platform/anim/AnimationEventCodec.h"
#include "platform/scene/RecordType.h"

namespace henstorm {

float AnimationClip::ClipTime(double stateTime) const {
    if (length <= 0 || stateTime <= 0) return 0;
    if (!loop) return stateTime < length ? static_cast<float>(stateTime) : length;
    // With a length of 2, a state time of 5 gives 1, and exactly 4 gives 0, the first frame again.
    return static_cast<float>(std::fmod(stateTime, static_cast<double>(length)));
}

HENSTORM_REGISTER_RECORD(AnimationClip, [](RecordDeclaration<AnimationClip>& d) {
    d.Field("name", &AnimationClip::name);
    d.Field("length", &AnimationClip::length);
    d.Field("loop", &AnimationClip::loop);
    d.Field("tracks", &AnimationClip::tracks);
    d.Field("events", &AnimationClip::events);
});

}  // namespace henstorm
