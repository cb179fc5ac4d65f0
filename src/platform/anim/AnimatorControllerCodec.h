#pragma once

#include <memory>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/FieldCodec.h"

namespace henstorm {

/// Reads an inline controller (`{"parameters": [...], "states": [...], "transitions": [...],
/// "defaultState": name}`) once per file, links it (a link error fails the file) and shares it
/// between every instance built from that file.
template <>
struct FieldCodec<std::shared_ptr<const AnimatorController>> {
    static Applier<std::shared_ptr<const AnimatorController>> Decode(const nlohmann::json& value,
                                                                     FieldContext& context);
};

}  // namespace henstorm
