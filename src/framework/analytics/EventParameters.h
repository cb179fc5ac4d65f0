#pragma once

#include <nlohmann/json.hpp>

namespace henstorm {

/// The parameters of an analytics event: string keys to values (texts, numbers, booleans), in the order
/// they were added. A JSON object, so every back-end can write it as it is.
using EventParameters = nlohmann::ordered_json;

}  // namespace henstorm
