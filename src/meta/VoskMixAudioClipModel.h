#pragma once

#include <string>
#include <vector>

#include "meta/VoskAudioClipModel.h"

namespace henstorm {

/// A mix: layers of music played together, each looped on its own pair of sources. Scene data.
struct VoskMixAudioClipModel {
    int _index = 0;
    std::string _nameMixAudio;
    std::string _descriptionMixAudio;
    std::vector<VoskAudioClipModel> _listAudioClip;
};

}  // namespace henstorm
