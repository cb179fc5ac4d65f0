/*
 * Registers a mix's index, texts and layers as scene data fields; the layers are records
 * themselves, decoded through the registration of VoskAudioClipModel.
 */
#include "meta/VoskMixAudioClipModel.h"

#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordType.h"

namespace henstorm {

HENSTORM_REGISTER_RECORD(VoskMixAudioClipModel, [](RecordDeclaration<VoskMixAudioClipModel>& d) {
    d.Field("_index", &VoskMixAudioClipModel::_index);
    d.Field("_nameMixAudio", &VoskMixAudioClipModel::_nameMixAudio);
    d.Field("_descriptionMixAudio", &VoskMixAudioClipModel::_descriptionMixAudio);
    d.Field("_listAudioClip", &VoskMixAudioClipModel::_listAudioClip);
});

}  // namespace henstorm
