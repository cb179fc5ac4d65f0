/*
 * Registers the record's name, effect flag and clip list as fields, so that scene data can fill
 * them; it holds no playback logic.
 */
#include "meta/VoskListAudioClipInfo.h"

#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordType.h"

namespace henstorm {

HENSTORM_REGISTER_RECORD(VoskListAudioClipInfo, [](RecordDeclaration<VoskListAudioClipInfo>& d) {
    d.Field("_nameListAudio", &VoskListAudioClipInfo::_nameListAudio);
    d.Field("_isSfx", &VoskListAudioClipInfo::_isSfx);
    d.Field("_listAudioClip", &VoskListAudioClipInfo::_listAudioClip);
});

}  // namespace henstorm
