#pragma once

#include <string>

#include "framework/analytics/EventParameters.h"
#include "framework/core/SingletonMono.h"

namespace henstorm {

/// The product-analytics back-end: a placeholder that accepts every call. Main thread.
class MixpanelManager : public SingletonMono<MixpanelManager> {
public:
    void LogEvent(const std::string&) {}
    void LogEvent(const std::string&, const std::string& /*parameterName*/,
                  const EventParameters& /*value*/) {}
    void LogEvent(const std::string&, const EventParameters&) {}
};

}  // namespace henstorm
