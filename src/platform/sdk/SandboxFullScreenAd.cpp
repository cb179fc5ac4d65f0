/*
 * Hands a show request to the ads SDK while that still exists; afterwards the request is dropped
 * and the reward callback never runs.
 */
#include "platform/sdk/SandboxFullScreenAd.h"

#include "platform/sdk/SandboxAdsSdk.h"

namespace henstorm {

void SandboxFullScreenAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    if (auto sdk = sdk_.lock()) sdk->RequestShow(shared_from_this(), std::move(onUserEarnedReward));
}

std::string SandboxFullScreenAd::GetResponseInfo() const {
    return "{ \"adapter\": \"SandboxAdapter\", \"adUnitId\": \"" + adUnitId_ + "\" }";
}

}  // namespace henstorm
