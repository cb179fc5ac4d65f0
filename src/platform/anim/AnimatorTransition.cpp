/*
 * Declares the authored fields of a transition; `fromIndex` and `toIndex` have none, because
 * `AnimatorController::LinkTransition` derives them from the names in `from` and `to`.
 */
#include "platform/anim/AnimatorTransition.h"

#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordType.h"

namespace henstorm {

HENSTORM_REGISTER_RECORD(AnimatorTransition, [](RecordDeclaration<AnimatorTransition>& d) {
    d.Field("from", &AnimatorTransition::from);
    d.Field("to", &AnimatorTransition::to);
    d.Field("conditions", &AnimatorTransition::conditions);
    d.Field("hasExitTime", &AnimatorTransition::hasExitTime);
    d.Field("exitTime", &AnimatorTransition::exitTime);
    d.Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
});

}  // namespace henstorm
