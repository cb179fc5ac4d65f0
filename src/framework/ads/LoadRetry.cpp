/*
 * Times retries from the moment a load is sent.
 */
#include "framework/ads/LoadRetry.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace henstorm {

void LoadRetry::Sent() { sentAt_ = Time::realtimeSinceStartup(); }

void LoadRetry::After(float delay, std::function<void()> retry) {
    const float waited = Time::realtimeSinceStartup() - sentAt_;
    // With delay 10, an answer after 4 seconds leaves 6; after 12, 0.
    call_.After(std::max(0.0f, delay - waited), std::move(retry));
}

}  // namespace henstorm
