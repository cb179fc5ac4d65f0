#pragma once

#include <functional>

#include "meta/RewardedAdRequester.h"
#include "platform/engine/Event.h"

namespace henstorm {

/// Where the store bridge sends a completed rewarded ad: each feature that can be paid by one (the
/// wheel's widget, the daily event, the failure panel) registers its handler while it is enabled and
/// keeps the token; dropping the token (on disable) takes it off. The first one registered for a
/// requester is the one served, as "the first one found" in the scene. Class-level; reset between
/// tests. Main thread.
class RewardedAdReceivers {
public:
    using Handler = std::function<void()>;

    /// Adds `handler` for `requester` while the token lives.
    [[nodiscard]] static EventToken Register(RewardedAdRequester requester, Handler handler);
    /// Calls the first handler of `requester`; false when none is registered.
    static bool Deliver(RewardedAdRequester requester);
    /// Whether a handler of `requester` is registered.
    static bool HasReceiver(RewardedAdRequester requester);
};

}  // namespace henstorm
