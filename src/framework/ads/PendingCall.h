#pragma once

#include <functional>

#include "platform/tween/TweenHandle.h"

namespace henstorm {

/// One delayed call in unscaled time that a new one replaces: a load retry, the guard's reopening.
/// Cancelled when it goes. Main thread.
class PendingCall {
public:
    PendingCall() = default;
    PendingCall(const PendingCall&) = delete;
    PendingCall& operator=(const PendingCall&) = delete;
    ~PendingCall() { Cancel(); }

    /// Calls `call` after `seconds` of real time (a paused game does not stop it), cancelling the last.
    void After(float seconds, std::function<void()> call);
    void Cancel() { handle_.Kill(); }
    bool pending() const { return handle_.IsActive(); }

private:
    TweenHandle handle_;
};

}  // namespace henstorm
