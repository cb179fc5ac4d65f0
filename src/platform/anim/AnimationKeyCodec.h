#pragma once

#include "platform/anim/AnimationKey.h"
#include "platform/scene/FieldCodec.h"

namespace henstorm {

/// Reads `{"time": seconds, "value": v}` where v is a number, a bool or a list of one to four numbers.
template <>
struct FieldCodec<AnimationKey> {
    static Applier<AnimationKey> Decode(const nlohmann::json& value, FieldContext& context);
};

}  // namespace henstorm
