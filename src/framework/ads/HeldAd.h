#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/sdk/FullScreenAd.h"

namespace henstorm {

/// A loaded full-screen ad and the handlers connected to its events. Main thread.
class HeldAd {
public:
    /// Holds `ad` with its connected `handlers`, in place of any ad held.
    void Hold(std::shared_ptr<FullScreenAd> ad, std::vector<EventToken> handlers) {
        ad_ = std::move(ad);
        handlers_ = std::move(handlers);
    }
    /// Disconnects the handlers and keeps the ad.
    void Disconnect() { handlers_.clear(); }
    /// Disconnects the handlers and forgets the ad, which is not destroyed.
    void Forget() {
        Disconnect();
        ad_.reset();
    }
    /// Disconnects the handlers, destroys the ad and forgets it.
    void Release() {
        if (ad_) ad_->Destroy();
        Forget();
    }
    FullScreenAd* get() const { return ad_.get(); }
    FullScreenAd* operator->() const { return ad_.get(); }
    explicit operator bool() const { return ad_ != nullptr; }

private:
    std::shared_ptr<FullScreenAd> ad_;
    std::vector<EventToken> handlers_;
};

}  // namespace henstorm
