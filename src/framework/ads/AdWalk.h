#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "framework/ads/AdConfigData.h"

namespace henstorm {

/// The waterfall every ad type uses: the first network of `config`'s order that `attempt` answers true
/// for, tried from the first entry to the last (duplicates again). The order is read afresh at each step,
/// since an attempt may change it; nothing is copied.
template <class Network, class Attempt>
std::optional<Network> AdWalk(const AdConfigData& config,
                              const std::vector<Network>& (AdConfigData::*order)() const, Attempt&& attempt) {
    for (std::size_t i = 0; i < (config.*order)().size(); ++i) {
        const Network network = (config.*order)()[i];
        if (attempt(network)) return network;
    }
    return std::nullopt;
}

}  // namespace henstorm
