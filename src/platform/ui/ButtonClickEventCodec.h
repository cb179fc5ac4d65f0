#pragma once

#include "platform/scene/FieldCodec.h"
#include "platform/ui/ButtonClickEvent.h"

namespace henstorm {

/// Reads a click event as its list of scene-bound calls: `[{"ref": id, "component": T, "method": M}]`.
template <>
struct FieldCodec<ButtonClickEvent> {
    static Applier<ButtonClickEvent> Decode(const nlohmann::json& value, FieldContext& context);
};

}  // namespace henstorm
