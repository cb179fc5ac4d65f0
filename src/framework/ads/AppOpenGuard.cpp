/*
 * Cancels any pending reopen first, then closes at once or schedules one.
 */
#include "framework/ads/AppOpenGuard.h"

namespace henstorm {

void AppOpenGuard::Set(bool value) {
    reopen_.Cancel();
    if (!value) {
        open_ = false;
        return;
    }
    reopen_.After(kReopenSeconds, [this] { open_ = true; });
}

}  // namespace henstorm
