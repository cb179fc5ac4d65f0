/*
 * Declares how a parameter is written in data: `type` is spelled `Bool` or `Trigger`, and the key
 * `default` fills the member `defaultBool`.
 */
#include "platform/anim/AnimatorParameter.h"

#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordType.h"

namespace henstorm {

HENSTORM_REGISTER_RECORD(AnimatorParameter, [](RecordDeclaration<AnimatorParameter>& d) {
    d.Enum<AnimatorParameter::Type>(
        {{"Bool", AnimatorParameter::Type::Bool}, {"Trigger", AnimatorParameter::Type::Trigger}});
    d.Field("name", &AnimatorParameter::name);
    d.Field("type", &AnimatorParameter::type);
    d.Field("default", &AnimatorParameter::defaultBool);
});

}  // namespace henstorm
