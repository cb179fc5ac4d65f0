#pragma once

#include <string>

#include "framework/analytics/AdjustComponent.h"
#include "framework/analytics/EventParameters.h"
#include "framework/core/SingletonMono.h"

namespace henstorm {

/// The attribution back-end (event tokens, revenue): a placeholder that accepts every call; only the
/// token look-up answers. Main thread.
class AdjustManager : public SingletonMono<AdjustManager> {
public:
    AdjustComponent _adjustComponentAndroid;
    AdjustComponent _adjustComponentIos;

    /// The value of the first Android event token whose key is `keyEvent`, exactly; "" when none.
    std::string GetEventToken(const std::string& keyEvent) const;
    void TrackSimpleEvent(const std::string&) {}
    void TrackRevenueEvent(const std::string&, double /*revenue*/, const std::string& /*currency*/, bool) {}
    void TrackCallbackEvent(const std::string&, const EventParameters&) {}
    void TrackPartnerEvent(const std::string&, const EventParameters&) {}
    /// A real service guards this call itself, logging "Orrin AdjustManager TrackAdRevenue ex:" + the
    /// error's message.
    void TrackAdRevenue(const EventParameters& /*info*/, int /*adNetwork*/, int /*eAd*/) {}
};

}  // namespace henstorm
