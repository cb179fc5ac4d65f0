/*
 * Keeps tweens in reusable slots, each named by an index and a generation. Add() fills a slot,
 * Advance() moves the active ones along, and Free() raises the generation so that old handles no
 * longer match once the slot is reused. Callbacks may call back into the table, so a slot is freed
 * before its callback runs.
 */
#include "platform/tween/TweenTable.h"

#include "platform/engine/GameObject.h"

namespace henstorm {
namespace {
constexpr std::size_t kInitialSlots = 64;
// Frame times summed in float land a hair short of round durations; this keeps them on time.
constexpr float kEndTolerance = 1e-5f;

bool HasTarget(const TweenTable::Definition& definition) { return !(definition.target == ObjectRef{}); }
}  // namespace

TweenTable::TweenTable() { slots_.Reserve(kInitialSlots); }

TweenHandle TweenTable::Add(Definition definition) {
    std::uint32_t index = slots_.Acquire();
    Slot& slot = slots_[index];
    if (!(definition.seconds > 0))
        definition.seconds = 0;  // negative and NaN durations end at the next advance
    slot.definition = std::move(definition);
    slot.active = true;
    // A tween added by a callback sits out the running step; otherwise it could run at once if its
    // slot lies ahead of the loop.
    slot.fresh = advancing_;
    return TweenHandle(weak_from_this(), index, slot.generation);
}

void TweenTable::Free(std::uint32_t index) {
    Slot& slot = slots_[index];
    slot.active = false;
    ++slot.generation;
    slot.definition.onComplete = nullptr;
    slot.definition.target = {};
    slots_.Release(index);
}

void TweenTable::Kill(std::uint32_t index, std::uint32_t generation) {
    if (IsActive(index, generation)) Free(index);
}

void TweenTable::Complete(std::uint32_t index, std::uint32_t generation) {
    if (!IsActive(index, generation)) return;
    Definition& definition = slots_[index].definition;
    if (GameObject* object = definition.target.Get()) object->transform().SetLocalRotationZ(definition.toZ);
    // Taken out first, because Free() clears it and the callback may then reuse the slot or grow
    // the table, after which `definition` must not be touched.
    std::function<void()> onComplete = std::move(definition.onComplete);
    Free(index);
    if (onComplete) onComplete();
}

bool TweenTable::IsActive(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return false;
    const Slot& slot = slots_[index];
    if (!slot.active || slot.generation != generation) return false;
    // A tween whose object has gone reads as inactive even before Advance() frees its slot.
    return !HasTarget(slot.definition) || slot.definition.target.Get() != nullptr;
}

void TweenTable::Advance(double time, double unscaledTime) {
    advancing_ = true;
    // By index: callbacks may add tweens, which can grow the vector.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.active || slot.fresh) continue;
        Definition& definition = slot.definition;
        // Subtracted in double before narrowing: a float clock at 100000 seconds would move in
        // steps of about 0.008.
        const auto elapsed =
            static_cast<float>((definition.unscaled ? unscaledTime : time) - definition.start);
        const bool done = elapsed >= definition.seconds - kEndTolerance;
        if (HasTarget(definition)) {
            GameObject* object = definition.target.Get();
            if (!object) {
                Free(i);  // the object went: stop without a word
                continue;
            }
            // A finished tween takes `toZ` itself, so rounding cannot leave it short and the
            // division by the duration is skipped.
            float z = done ? definition.toZ
                           : definition.fromZ + (definition.toZ - definition.fromZ) *
                                                    ApplyEase(definition.ease, elapsed / definition.seconds);
            object->transform().SetLocalRotationZ(z);
        }
        if (!done) continue;
        std::function<void()> onComplete = std::move(definition.onComplete);
        Free(i);
        if (onComplete) onComplete();
    }
    // Lets the tweens added during this step take part in the next one.
    for (Slot& slot : slots_) slot.fresh = false;
    advancing_ = false;
}

}  // namespace henstorm
