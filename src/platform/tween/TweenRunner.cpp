/*
 * Turns each request into a definition stamped with the current time, stores it in the table and
 * advances that table once per LateTick().
 */
#include "platform/tween/TweenRunner.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tween/TweenTable.h"

namespace henstorm {

// Held by a shared_ptr because the table gives its handles weak references to itself.
TweenRunner::TweenRunner(const World& world) : world_(world), table_(std::make_shared<TweenTable>()) {}

TweenRunner::~TweenRunner() = default;

double TweenRunner::Now(bool unscaled) const {
    return unscaled ? world_.clock().unscaledTime : world_.clock().time;
}

TweenHandle TweenRunner::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    TweenTable::Definition definition;
    // Must come from the clock that `unscaled` selects, since the table later measures elapsed
    // time against that same one.
    definition.start = Now(unscaled);
    definition.seconds = seconds;
    definition.unscaled = unscaled;
    definition.onComplete = std::move(fn);
    return table_->Add(std::move(definition));
}

TweenHandle TweenRunner::Rotate(Transform& target, float degreesZ, float seconds, RotateOptions options) {
    TweenTable::Definition definition;
    definition.start = Now(options.unscaled);
    definition.seconds = seconds;
    definition.unscaled = options.unscaled;
    definition.target = target.gameObject();
    // The starting angle is read once, here. From 30, a relative 90 ends at 120 and an absolute 90
    // ends at 90.
    definition.fromZ = target.localRotationZ();
    definition.toZ = options.relative ? definition.fromZ + degreesZ : degreesZ;
    definition.ease = options.ease;
    definition.onComplete = std::move(options.onComplete);
    return table_->Add(std::move(definition));
}

void TweenRunner::LateTick(World& world) { table_->Advance(world.clock().time, world.clock().unscaledTime); }

}  // namespace henstorm
