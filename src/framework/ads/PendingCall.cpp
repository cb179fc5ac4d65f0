/*
 * Keeps one delayed call at most, killing the old before booking the new.
 */
#include "framework/ads/PendingCall.h"

#include "platform/tween/Tween.h"

namespace henstorm {

void PendingCall::After(float seconds, std::function<void()> call) {
    Cancel();
    handle_ = Tween::DelayedCall(seconds, std::move(call), true);
}

}  // namespace henstorm
