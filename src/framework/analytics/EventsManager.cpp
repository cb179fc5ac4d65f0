/*
 * Funnels events and revenue to the back-ends and the local events file. The short LogEvent forms
 * all end in the one that takes a pointer, which copies the parameters, adds the country block if
 * asked, then calls FirebaseManager and EventsFile in that order. An exception on the way ends the
 * event there, so a failure while building it reaches neither of the two. The revenue calls skip
 * the country block and go straight to the back-ends before the file.
 */
#include "framework/analytics/EventsManager.h"

#include <stdexcept>

#include "framework/analytics/AdjustManager.h"
#include "framework/analytics/AppsFlyerManager.h"
#include "framework/analytics/EventsFile.h"
#include "framework/analytics/FirebaseManager.h"
#include "framework/core/OrrinCoreManager.h"
#include "framework/core/utils/DeviceTools.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void EventsManager::LogEvent(const std::string& nameEvent) { LogEvent(nameEvent, nullptr, true); }

void EventsManager::LogEvent(const std::string& nameEvent, bool isAddInfoCountry,
                             std::optional<float> valueToSum) {
    LogEvent(nameEvent, nullptr, isAddInfoCountry, valueToSum);
}

void EventsManager::LogEvent(const std::string& nameEvent, const std::string& paramName,
                             EventParameters paramValue, bool isAddInfoCountry,
                             std::optional<float> valueToSum) {
    // Starts as an object, so even an event with one parameter has the shape that the pointer form
    // accepts.
    EventParameters events = EventParameters::object();
    events[paramName] = std::move(paramValue);
    LogEvent(nameEvent, &events, isAddInfoCountry, valueToSum);
}

void EventsManager::LogEvent(const std::string& nameEvent, const EventParameters* events,
                             bool isAddInfoCountry, std::optional<float>) {
    try {
        Log::Info("Orrin EventsManager LogEvent nameEvent:" + nameEvent +
                  ", isAddInfoCountry:" + (isAddInfoCountry ? "True" : "False"));
        // Works on a copy, so the country block never shows up in the caller's object. Null or a
        // value that is not an object counts as no parameters.
        EventParameters parameters = events && events->is_object() ? *events : EventParameters::object();
        // Throws if the event already uses a key such as "city"; the catch below then logs it and
        // neither back-end call runs.
        if (isAddInfoCountry) AddCountryBlock(parameters);
        FirebaseManager::Instance()->LogEvent(nameEvent, parameters);
        EventsFile::Write(nameEvent, parameters);
    } catch (const std::exception& e) {
        Log::Info(std::string("Orrin EventsManager LogEvent ex:") + e.what());
    }
}

// Changes `parameters` in place, key by key. When a clash throws, the keys added before it remain:
// with "city" already present, "country" has been added by then.
void EventsManager::AddCountryBlock(EventParameters& parameters) {
    const OrrinCoreManager* core = OrrinCoreManager::Instance();
    // Without a core object the four fields read from `ip` come from a default-constructed
    // component, while os and version are still filled in.
    const VoskIpComponent ip = core ? core->ipComponent : VoskIpComponent{};
    const std::pair<const char*, std::string> block[] = {{"country", ip.country},
                                                         {"city", ip.city},
                                                         {"deviceModel", ip.deviceModel},
                                                         {"countryCode", ip.countryCode},
                                                         {"os", DeviceTools::OperatingSystemName()},
                                                         {"version", Application::version()}};
    // The object keeps insertion order, so the block follows the event's own parameters in the
    // order listed above.
    for (const auto& [key, value] : block) {
        if (parameters.contains(key))
            throw std::invalid_argument(
                std::string("An item with the same key has already been added. Key: ") + key);
        parameters[key] = value;
    }
}

void EventsManager::LogEventInAppPurchase(const std::string& nameEvent, float revenue,
                                          const std::string& currency) {
    AdjustManager::Instance()->TrackRevenueEvent(nameEvent, revenue, currency, false);
    // The float is widened to double for JSON, so 1.99f is written as 1.9900000095367432.
    EventsFile::Write(nameEvent, {{"revenue", revenue}, {"currency", currency}});
}

void EventsManager::TrackAdRevenue(const EventParameters& info, int adNetwork, int adType,
                                   const std::vector<int>&) {
    try {
        // The attribution back-ends get -1 as their third argument whatever `adType` is; the real
        // value goes only into the events file.
        AppsFlyerManager::Instance()->TrackAdRevenue(info, adNetwork, -1);
        AdjustManager::Instance()->TrackAdRevenue(info, adNetwork, -1);
        FirebaseManager::Instance()->TrackAdRevenue(info, adNetwork);
        // Comes last, so an exception from a back-end above also keeps the line out of the file.
        EventsFile::Write("ad_revenue", {{"adNetwork", adNetwork}, {"adType", adType}, {"info", info}});
    } catch (const std::exception& e) {
        Log::Info(std::string("Orrin AdsManager TrackAdRevenue ex:") + e.what());
    }
}

HENSTORM_REGISTER_COMPONENT(EventsManager, [](ComponentDeclaration<EventsManager>&) {})

}  // namespace henstorm
