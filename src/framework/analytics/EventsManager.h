#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/EventParameters.h"
#include "framework/core/SingletonMono.h"

namespace henstorm {

/// The front of the framework's analytics: builds an event's parameters (with the player's country,
/// city, device and version when asked), logs it and hands it to the analytics back-end and to the local
/// events file; passes ad and purchase revenue to the attribution back-ends. A failure while building or
/// passing an event is logged and the event dropped; the caller goes on. Main thread.
class EventsManager : public SingletonMono<EventsManager> {
public:
    /// With the country block and no value.
    void LogEvent(const std::string& nameEvent);
    void LogEvent(const std::string& nameEvent, bool isAddInfoCountry, std::optional<float> valueToSum = {});
    /// With one parameter.
    void LogEvent(const std::string& nameEvent, const std::string& paramName, EventParameters paramValue,
                  bool isAddInfoCountry, std::optional<float> valueToSum = {});
    /// The real operation; `events` may be null. `valueToSum` is not used.
    void LogEvent(const std::string& nameEvent, const EventParameters* events, bool isAddInfoCountry,
                  std::optional<float> valueToSum = {});

    /// Purchase revenue, to the attribution back-end.
    void LogEventInAppPurchase(const std::string& nameEvent, float revenue, const std::string& currency);
    /// A paid ad impression: `info` and the network's number go to every attribution back-end and the
    /// analytics one; the events file also records the ad type. `types` is not used.
    void TrackAdRevenue(const EventParameters& info, int adNetwork, int adType,
                        const std::vector<int>& types = {});

    /// Adds the country block to `parameters`: country, city, deviceModel, countryCode, os, version.
    /// Throws when one of those keys is already there.
    static void AddCountryBlock(EventParameters& parameters);
};

}  // namespace henstorm
