/*
 * Looks up the current world's runner on every call and hands the request to it, so a tween
 * belongs to the world that is current when it is made.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/tween/TweenRunner.h"

namespace henstorm {
namespace {
TweenRunner* Runner() {
    auto* runner = World::Current().GetModule<TweenRunner>();
    if (!runner) Log::Error("Tween: the current world has no TweenRunner module; nothing will run");
    return runner;
}
}  // namespace

TweenHandle Tween::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    TweenRunner* runner = Runner();
    // The default handle is inactive, so callers can use the result without checking for a runner.
    return runner ? runner->DelayedCall(seconds, std::move(fn), unscaled) : TweenHandle{};
}

TweenHandle Tween::Rotate(Transform& target, float degreesZ, float seconds, Ease ease) {
    RotateOptions options;
    options.ease = ease;
    // Passing a RotateOptions selects the other overload, not this one again.
    return Rotate(target, degreesZ, seconds, std::move(options));
}

TweenHandle Tween::Rotate(Transform& target, float degreesZ, float seconds, RotateOptions options) {
    TweenRunner* runner = Runner();
    return runner ? runner->Rotate(target, degreesZ, seconds, std::move(options)) : TweenHandle{};
}

}  // namespace henstorm
