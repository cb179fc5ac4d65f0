#pragma once

#include "platform/anim/AnimationEvent.h"
#include "platform/scene/FieldCodec.h"

namespace henstorm {

/// Reads `{"time": seconds, "method": name, "arg": value}`; "arg" (a number, bool or text) may be left
/// out. The receiver is not known until the event fires, so the argument is kept as written.
template <>
struct FieldCodec<AnimationEvent> {
    static Applier<AnimationEvent> Decode(const nlohmann::json& value, FieldContext& context);
};

}  // namespace henstorm
