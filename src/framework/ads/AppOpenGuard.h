#pragma once

#include "framework/ads/PendingCall.h"

namespace henstorm {

/// Keeps app-open ads (and the interstitial shown on return) away while another full-screen ad or a
/// purchase is on screen: closing is immediate, reopening comes `kReopenSeconds` of real time later,
/// and a close in between cancels it. Main thread.
class AppOpenGuard {
public:
    static constexpr float kReopenSeconds = 0.25f;

    void Set(bool value);
    bool open() const { return open_; }

private:
    bool open_ = true;
    PendingCall reopen_;
};

}  // namespace henstorm
