#pragma once

#include <string>
#include <string_view>

#include "framework/analytics/EventParameters.h"
#include "framework/core/SingletonMono.h"

namespace henstorm {

/// The purchase and ad-revenue attribution back-end: a placeholder that accepts every call; the revenue
/// share answers and the custom event writes a log line. Main thread.
class AppsFlyerManager : public SingletonMono<AppsFlyerManager> {
public:
    /// Every purchase (from the purchase manager).
    void TrackPurchase(const std::string& af_revenue, const std::string& af_content_id,
                       const std::string& af_currency, const std::string& af_quantity);
    void EventAFPurchase(const EventParameters&) {}
    void EventCancelPurchase(const EventParameters&) {}
    void EventMeasureUninstalls() {}
    void TrackAdRevenue(const EventParameters& /*info*/, int /*adNetwork*/, int /*eAd*/) {}
    void EventCustom(const std::string& eventName, const EventParameters& events);
    /// The share of `amount` (a decimal text such as "1.99") reported as revenue: amount × 0.63 in
    /// decimal arithmetic ("1.2537"); "" when `amount` is not a decimal number.
    static std::string GetAppsflyerRevenue(std::string_view amount);
    void OnConversionDataSuccess(const std::string&) {}
    void OnConversionDataFail(const std::string&) {}
};

}  // namespace henstorm
