#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/paint/Image32.h"

namespace henstorm {

class ArtBook;

/// Pictures made ready to upload as textures: straight alpha, with colours bled into fully
/// transparent pixels so smooth scaling leaves no dark fringes, packed as ARGB8888 (the outputs' own
/// format), rows top first. Plain computation for any thread, so the program prepares the whole art
/// book on its painting worker and the first frame only uploads. Owns the pixels.
class TexturePixels {
public:
    /// One picture, converted now.
    static std::vector<std::uint32_t> From(const Image32& image);

    /// Converts every sprite of `art`, on as many threads as painting uses, replacing what was prepared
    /// before.
    void Prepare(const ArtBook& art);
    /// Whether no pixel of prepared `argb` is see-through.
    static bool Opaque(const std::vector<std::uint32_t>& argb);
    /// The prepared pixels of a sprite, or nullptr.
    const std::vector<std::uint32_t>* Find(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<std::uint32_t>, Hash, std::equal_to<>> pixels_;
};

}  // namespace henstorm
