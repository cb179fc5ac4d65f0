#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "framework/ads/AdConfigData.h"

namespace henstorm {

/// Reads a parsed ad configuration object over a record. Every member must have its type (a wrong type
/// refuses the whole object); a network or enumeration value the record does not know is skipped with a
/// warning, keeping the rest of its order; the intervals are clamped to the ranges below with a warning;
/// members the record does not have are ignored. Order members written at the top level go into
/// `adOrderAndroid` after it is read, whatever their place in the text.
class AdConfigReader {
public:
    struct Range {
        int min, max;
    };
    // At least a ready call per interstitial; a day at most between interstitials and away from the game.
    static constexpr Range kCounterIntervalShowInterstitial{1, 1000};
    static constexpr Range kTimeIntervalInterstitial{0, 86400};
    // A failing load is never retried more often than once a second, nor less than once an hour.
    static constexpr Range kTimeDelayRequestAd{1, 3600};
    static constexpr Range kTimeResumAppOpenAds{0, 86400};

    /// Reads `object` into `out` (which keeps its values for absent members). False with "member 'x':
    /// why" on a wrong type, and `out` is then unchanged.
    static bool Read(const nlohmann::json& object, AdConfigData& out, std::string& error);
};

}  // namespace henstorm
