#include "app/MotionTracker.h"

#include <algorithm>

namespace henstorm {
namespace {

bool ByIndex(const Handle& a, const Handle& b) {
    return a.index < b.index;
}

}  // namespace

Vector2 MotionTracker::Observe(Handle object, Vector2 position) {
    current_.push_back({object, position});
    if (seconds_ <= 0) return {};
    auto it = std::lower_bound(previous_.begin(), previous_.end(), object,
                               [](const Sample& s, const Handle& h) { return ByIndex(s.handle, h); });
    if (it == previous_.end() || !(it->handle == object)) return {};
    const Vector2 step = position - it->position;
    if (step.SqrLength() > kMaxStep * kMaxStep) return {};
    return step / seconds_;
}

void MotionTracker::StartFrame(float secondsSinceLast) {
    std::sort(current_.begin(), current_.end(),
              [](const Sample& a, const Sample& b) { return ByIndex(a.handle, b.handle); });
    std::swap(previous_, current_);
    current_.clear();
    seconds_ = secondsSinceLast;
}

}  // namespace henstorm
