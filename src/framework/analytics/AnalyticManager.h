#pragma once

#include <string>

#include "framework/analytics/EventParameters.h"
#include "framework/core/SingletonMono.h"

namespace henstorm {

/// The social network's app-events back-end: a placeholder that accepts every call. Main thread.
class AnalyticManager : public SingletonMono<AnalyticManager> {
public:
    void LogFacebookEvents(const std::string&, const EventParameters&) {}
    void LoginEvent() {}
    void CustomeEvent(const std::string&, const EventParameters&) {}
};

}  // namespace henstorm
