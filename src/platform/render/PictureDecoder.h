#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/paint/Image32.h"

namespace henstorm {

/// Turns a picture that came from outside (the bytes of a downloaded PNG or JPEG) into pixels. The size
/// its header declares is read first, and a picture over `kMaxSide` pixels on a side is refused before
/// anything is decoded, so a small file cannot demand a huge picture. The SDL back-end installs the
/// decoder at start-up; without one every decode fails with a clear error. Main thread.
class PictureDecoder {
public:
    static constexpr int kMaxSide = 1024;
    using Function = bool (*)(std::string_view bytes, Image32& out, std::string& error);

    /// Decodes `bytes` into `out` (premultiplied); false with `error` for anything but a PNG or JPEG of at
    /// most `kMaxSide` on a side that decodes whole.
    static bool Decode(std::string_view bytes, Image32& out, std::string& error);
    /// Sets the back-end's decoder (at start-up).
    static void Install(Function decode);

    struct Size {
        int width = 0, height = 0;
    };
    /// The size a PNG or JPEG header declares; none when the bytes are neither or the header is cut short.
    static std::optional<Size> DeclaredSize(std::string_view bytes);
};

}  // namespace henstorm
