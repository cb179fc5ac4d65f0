#pragma once

#include <array>
#include <cstdint>

namespace henstorm {

/// One keyframe of a track: a time in seconds from the clip start and up to four values, used as
/// the track's property needs them (x y z, r g b a, an angle, or 0/1 for active). In files the value
/// is a number, a bool or a list of up to four numbers; `count` says how many were given, and the
/// controller fills the rest when it links (a scale's z and a colour's alpha default to 1).
struct AnimationKey {
    float time = 0;
    std::array<float, 4> value{};
    std::uint8_t count = 4;
};

}  // namespace henstorm
