/*
 * Computes a track's value at a given time by finding the keys on either side and blending them,
 * and registers the track for scene data.
 */
#include "platform/anim/AnimationTrack.h"

#include <algorithm>

#include "platform/anim/AnimationKeyCodec.h"
#include "platform/scene/RecordType.h"

namespace henstorm {

std::array<float, 4> AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    // Finds the first key strictly later than the time, which relies on sorted keys. Where several
    // share a time, the last of them counts from that moment on.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& key) { return t < key.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const AnimationKey& a = *(next - 1);
    // Active holds the earlier key until the next one is reached.
    if (property == AnimatedProperty::Active) return a.value;
    const AnimationKey& b = *next;
    const float span = b.time - a.time;
    const float t = span > 0 ? (time - a.time) / span : 1.0f;
    std::array<float, 4> out{};
    // Between 10 at 1 second and 20 at 3 seconds, a time of 1.5 gives t = 0.25 and the value 12.5.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
    return out;
}

HENSTORM_REGISTER_RECORD(AnimationTrack, [](RecordDeclaration<AnimationTrack>& d) {
    d.Enum<AnimatedProperty>({{"Position", AnimatedProperty::Position},
                              {"Scale", AnimatedProperty::Scale},
                              {"RotationZ", AnimatedProperty::RotationZ},
                              {"Color", AnimatedProperty::Color},
                              {"Active", AnimatedProperty::Active}});
    d.Field("path", &AnimationTrack::path);
    d.Field("property", &AnimationTrack::property);
    d.Field("keys", &AnimationTrack::keys);
});

}  // namespace henstorm
