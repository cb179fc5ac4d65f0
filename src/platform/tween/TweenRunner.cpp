#include "platform/tween/TweenRunner.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tween/TweenTable.h"

namespace henstorm {

TweenRunner::TweenRunner(const World& world) : world_(world), table_(std::make_shared<TweenTable>()) {}

TweenRunner::~TweenRunner() = default;

double TweenRunner::Now(bool unscaled) const {
    return unscaled ? world_.clock().unscaledTime : world_.clock().time;
}

TweenHandle TweenRunner::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    TweenTable::Spec spec;
    spec.start = Now(unscaled);
    spec.seconds = seconds;
    spec.unscaled = unscaled;
    spec.onComplete = std::move(fn);
    return table_->Add(std::move(spec));
}

TweenHandle TweenRunner::Rotate(Transform& target, float degreesZ, float seconds, RotateOptions options) {
    TweenTable::Spec spec;
    spec.start = Now(options.unscaled);
    spec.seconds = seconds;
    spec.unscaled = options.unscaled;
    spec.target = target.gameObject();
    spec.fromZ = target.localRotationZ();
    spec.toZ = options.relative ? spec.fromZ + degreesZ : degreesZ;
    spec.ease = options.ease;
    spec.onComplete = std::move(options.onComplete);
    return table_->Add(std::move(spec));
}

void TweenRunner::LateTick(World& world) {
    table_->Advance(world.clock().time, world.clock().unscaledTime);
}

}  // namespace henstorm
