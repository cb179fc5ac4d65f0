/*
 * Holds the state of one loaded ad. Its changes go one way: nothing here clears the shown or
 * destroyed flag, so an ad that can no longer be shown stays so.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/sdk/FullScreenAd.h"

namespace henstorm {

class SandboxAdsSdk;

/// A full-screen ad loaded from the sandbox: showable once, until destroyed.
class SandboxFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<SandboxFullScreenAd> {
public:
    SandboxFullScreenAd(std::weak_ptr<SandboxAdsSdk> sdk, AdFormat format, std::string adUnitId)
        : sdk_(std::move(sdk)), format_(format), adUnitId_(std::move(adUnitId)) {}

    AdFormat format() const override { return format_; }
    bool CanShowAd() const override { return !shown_ && !destroyed_ && !sdk_.expired(); }
    void Show(std::function<void(const Reward&)> onUserEarnedReward = {}) override;
    void Destroy() override { destroyed_ = true; }
    std::string GetResponseInfo() const override;

    const std::string& adUnitId() const { return adUnitId_; }
    bool destroyed() const { return destroyed_; }
    bool shown() const { return shown_; }
    // Show does not set the flag itself; it only passes the request on to the SDK.
    void MarkShown() { shown_ = true; }

private:
    // Weak, so that an ad still held by the game does not keep the SDK alive.
    std::weak_ptr<SandboxAdsSdk> sdk_;
    AdFormat format_;
    std::string adUnitId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace henstorm
