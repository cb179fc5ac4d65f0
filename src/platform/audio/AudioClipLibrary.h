#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/AudioClip.h"

namespace henstorm {

/// Every audio clip by name, process-wide. Clips live as long as the process; pointers stay valid.
class AudioClipLibrary {
public:
    static AudioClipLibrary& Instance();
    /// The clip with this name, made on first use with a default length of 1 s.
    const AudioClip& Get(std::string_view name);
    /// The clip with this name if it has been made (by the sound book's load, `SetLength` or `Get`), else
    /// nullptr; scene files may name only these.
    const AudioClip* Find(std::string_view name) const;
    /// Sets a clip's length (the synthesiser, when it makes the samples; tests).
    void SetLength(std::string_view name, float seconds);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::unique_ptr<AudioClip>, Hash, std::equal_to<>> clips_;
};

}  // namespace henstorm
