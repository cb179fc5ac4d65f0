#include "platform/audio/AudioClipLibrary.h"

#include "platform/scene/NamedAssetLookup.h"

namespace henstorm {
namespace {

// Scene fields name clips; only those the sound book (or code) has made exist, so a misspelt name
// fails the file.
[[maybe_unused]] const bool installed = (
    NamedAssetLookup<AudioClip>::find =
        [](std::string_view name) { return AudioClipLibrary::Instance().Find(name); },
    true);

}  // namespace

AudioClipLibrary& AudioClipLibrary::Instance() {
    static AudioClipLibrary library;
    return library;
}

const AudioClip& AudioClipLibrary::Get(std::string_view name) {
    auto it = clips_.find(name);
    if (it == clips_.end())
        it = clips_.emplace(std::string(name), std::make_unique<AudioClip>(AudioClip{std::string(name)}))
                 .first;
    return *it->second;
}

const AudioClip* AudioClipLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

void AudioClipLibrary::SetLength(std::string_view name, float seconds) {
    Get(name);
    clips_.find(name)->second->length = seconds > 0 ? seconds : 0;
}

}  // namespace henstorm
