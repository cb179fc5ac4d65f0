/*
 * Declares a state's authored fields; the clip is a member held by value, so each state has its
 * own.
 */
#include "platform/anim/AnimatorState.h"

#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordType.h"

namespace henstorm {

HENSTORM_REGISTER_RECORD(AnimatorState, [](RecordDeclaration<AnimatorState>& d) {
    d.Field("name", &AnimatorState::name);
    d.Field("clip", &AnimatorState::clip);
    d.Field("speed", &AnimatorState::speed);
});

}  // namespace henstorm
