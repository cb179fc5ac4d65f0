/*
 * Registers the two switch faces under their scene field names, so scene data can fill the
 * record's sprite pointers.
 */
#include "meta/AudioReachedEventArgs.h"

#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordType.h"

namespace henstorm {

HENSTORM_REGISTER_RECORD(AudioReachedEventArgs, [](RecordDeclaration<AudioReachedEventArgs>& d) {
    d.Field("spriteOn", &AudioReachedEventArgs::spriteOn);
    d.Field("spriteOff", &AudioReachedEventArgs::spriteOff);
});

}  // namespace henstorm
