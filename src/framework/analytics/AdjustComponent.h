#pragma once

#include <string>
#include <vector>

namespace henstorm {

/// A key and a value (scene data).
struct OrrinParamaterComponent {
    std::string Key;
    std::string Value;
};

/// One platform's attribution settings: the app token and the event tokens by key (scene data).
struct AdjustComponent {
    std::string TokenId;
    std::vector<OrrinParamaterComponent> ListParamaters;
};

}  // namespace henstorm
