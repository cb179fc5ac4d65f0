/*
 * Repacks an SDK paid value as event parameters and passes them to the events manager, with
 * network and ad type as plain numbers. Standard exceptions end in a log line here.
 */
#include "framework/ads/AdRevenue.h"

#include <exception>

#include "framework/ads/EAdNetwork.h"
#include "framework/analytics/EventsManager.h"
#include "platform/engine/Log.h"

namespace henstorm {

void AdRevenue::Track(const AdValue& info, int adNetwork, EAdType adType) {
    try {
        const EventParameters paid = {{"value", info.Value},
                                      {"currencyCode", info.CurrencyCode},
                                      {"precision", AdValue::PrecisionName(info.Precision)}};
        // Without a manager instance the paid value is dropped, with no log line.
        if (EventsManager* events = EventsManager::Instance())
            events->TrackAdRevenue(paid, adNetwork, static_cast<int>(adType));
    } catch (const std::exception& failure) {
        Log::Info(std::string("Orrin AdsManager TrackAdRevenue ex:") + failure.what());
    }
}

EAdType AdRevenue::MrecTypeOf(int adNetwork) {
    return adNetwork == static_cast<int>(EAdNetwork::Applovin) ? EAdType::MREC : EAdType::Banner;
}

}  // namespace henstorm
