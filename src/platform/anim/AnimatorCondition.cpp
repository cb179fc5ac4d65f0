/*
 * Declares the authored fields of a condition; `parameterIndex` has none, because
 * `AnimatorController::LinkTransition` works it out from `parameter`.
 */
#include "platform/anim/AnimatorCondition.h"

#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordType.h"

namespace henstorm {

HENSTORM_REGISTER_RECORD(AnimatorCondition, [](RecordDeclaration<AnimatorCondition>& d) {
    d.Field("parameter", &AnimatorCondition::parameter);
    d.Field("value", &AnimatorCondition::value);
});

}  // namespace henstorm
