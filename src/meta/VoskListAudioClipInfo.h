#pragma once

#include <string>
#include <vector>

#include "platform/base/AudioClip.h"

namespace henstorm {

/// A further named list of clips the framework audio searches for effects. Scene data.
struct VoskListAudioClipInfo {
    std::string _nameListAudio;
    bool _isSfx = true;
    std::vector<const AudioClip*> _listAudioClip;
};

}  // namespace henstorm
