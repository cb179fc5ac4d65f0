#include "platform/tween/TweenTable.h"

#include "platform/engine/GameObject.h"

namespace henstorm {
namespace {
constexpr std::size_t kInitialSlots = 64;
// Frame times summed in float land a hair short of round durations; this keeps them on time.
constexpr float kEndTolerance = 1e-5f;

bool HasTarget(const TweenTable::Spec& spec) {
    return !(spec.target == ObjectRef{});
}
}  // namespace

TweenTable::TweenTable() {
    slots_.reserve(kInitialSlots);
    freeSlots_.reserve(kInitialSlots);
}

TweenHandle TweenTable::Add(Spec spec) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    if (!(spec.seconds > 0)) spec.seconds = 0;  // negative and NaN durations end at the next advance
    slot.spec = std::move(spec);
    slot.active = true;
    slot.fresh = advancing_;
    return TweenHandle(weak_from_this(), index, slot.generation);
}

void TweenTable::Free(std::uint32_t index) {
    Slot& slot = slots_[index];
    slot.active = false;
    ++slot.generation;
    slot.spec.onComplete = nullptr;
    slot.spec.target = {};
    freeSlots_.push_back(index);
}

void TweenTable::Kill(std::uint32_t index, std::uint32_t generation) {
    if (IsActive(index, generation)) Free(index);
}

bool TweenTable::IsActive(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return false;
    const Slot& slot = slots_[index];
    if (!slot.active || slot.generation != generation) return false;
    return !HasTarget(slot.spec) || slot.spec.target.Get() != nullptr;
}

void TweenTable::Advance(double time, double unscaledTime) {
    advancing_ = true;
    // By index: callbacks may add tweens, which can grow the vector.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.active || slot.fresh) continue;
        Spec& spec = slot.spec;
        const auto elapsed = static_cast<float>((spec.unscaled ? unscaledTime : time) - spec.start);
        const bool done = elapsed >= spec.seconds - kEndTolerance;
        if (HasTarget(spec)) {
            GameObject* object = spec.target.Get();
            if (!object) {
                Free(i);  // the object went: stop without a word
                continue;
            }
            float z =
                done ? spec.toZ
                     : spec.fromZ + (spec.toZ - spec.fromZ) * ApplyEase(spec.ease, elapsed / spec.seconds);
            object->transform().SetLocalRotationZ(z);
        }
        if (!done) continue;
        std::function<void()> onComplete = std::move(spec.onComplete);
        Free(i);
        if (onComplete) onComplete();
    }
    for (Slot& slot : slots_) slot.fresh = false;
    advancing_ = false;
}

}  // namespace henstorm
