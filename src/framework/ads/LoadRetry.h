#pragma once

#include <functional>

#include "framework/ads/PendingCall.h"

namespace henstorm {

/// The retry of one format's failed loads. It falls due `delay` seconds of real time after the failed
/// load went out (at once when the answer took longer), so a format that keeps failing loads every
/// `delay` seconds, however long each answer takes. Main thread.
class LoadRetry {
public:
    /// A load of the format has just gone out.
    void Sent();
    /// The last load failed: `retry` runs `delay` seconds after it went out, in place of any pending.
    void After(float delay, std::function<void()> retry);
    void Cancel() { call_.Cancel(); }
    bool pending() const { return call_.pending(); }

private:
    PendingCall call_;
    float sentAt_ = 0;
};

}  // namespace henstorm
