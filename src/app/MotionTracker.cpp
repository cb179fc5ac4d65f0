/*
 * Derives velocity and acceleration from the differences between successive looks. StartFrame must
 * come before a look's Observe calls: it sorts the finished look by handle index for Previous to
 * search.
 */
#include "app/MotionTracker.h"

#include <algorithm>

namespace henstorm {
namespace {

bool ByIndex(const Handle& a, const Handle& b) { return a.index < b.index; }

}  // namespace

const MotionTracker::Sample* MotionTracker::Previous(Handle object) const {
    auto it = std::lower_bound(previous_.begin(), previous_.end(), object,
                               [](const Sample& s, const Handle& h) { return ByIndex(s.handle, h); });
    // The index only finds the place; the full handle must match too.
    return it != previous_.end() && it->handle == object ? &*it : nullptr;
}

Motion MotionTracker::Observe(Handle object, Vector2 position) {
    Sample& now = current_.emplace_back(Sample{object, position, {}, {}, 1});
    const Sample* before = seconds_ > 0 ? Previous(object) : nullptr;
    // The sample stays at one frame with no velocity, so the object's history starts over.
    if (!before || (position - before->position).SqrLength() > kMaxStep * kMaxStep) return {};
    now.velocity = (position - before->position) / seconds_;
    now.frames = std::min(before->frames + 1, 3);
    Motion motion{now.velocity, {}};
    if (now.frames < 3) return motion;
    now.rawAcceleration = (now.velocity - before->velocity) / seconds_;
    // On the third look the earlier raw value is still zero, so a steady pull of 9 first counts on
    // the fourth, while one of 1.5 passes at once.
    if ((now.rawAcceleration - before->rawAcceleration).Length() > kSteadyChange) return motion;
    const float pull = now.rawAcceleration.Length();
    motion.acceleration =
        pull > kMaxAcceleration ? now.rawAcceleration * (kMaxAcceleration / pull) : now.rawAcceleration;
    return motion;
}

void MotionTracker::StartFrame(float secondsSinceLast) {
    std::sort(current_.begin(), current_.end(),
              [](const Sample& a, const Sample& b) { return ByIndex(a.handle, b.handle); });
    std::swap(previous_, current_);
    current_.clear();
    seconds_ = secondsSinceLast;
}

}  // namespace henstorm
