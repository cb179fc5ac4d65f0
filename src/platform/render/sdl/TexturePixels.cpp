#include "platform/render/sdl/TexturePixels.h"

#include "platform/render/paint/ArtBook.h"

namespace henstorm {
namespace {

// Rounds of colour bleeding: enough for the reach of a smooth filter at the scales the game draws.
constexpr int kBleedRounds = 2;

struct Straight {
    int r = 0, g = 0, b = 0, a = 0;
};

Straight Unpremultiply(std::uint32_t p) {
    const int a = Image32::Alpha(p);
    const auto undo = [a](int v) { return a == 0 ? 0 : std::min(255, (v * 255 + a / 2) / a); };
    return {undo(Image32::Red(p)), undo(Image32::Green(p)), undo(Image32::Blue(p)), a};
}

std::uint32_t PackArgb(const Straight& c) {
    return (static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
           (static_cast<std::uint32_t>(c.g) << 8) | static_cast<std::uint32_t>(c.b);
}

}  // namespace

std::vector<std::uint32_t> TexturePixels::From(const Image32& image) {
    const int width = image.width(), height = image.height();
    std::vector<Straight> colours(image.pixels().size());
    std::vector<std::uint8_t> known(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = Unpremultiply(image.pixels()[i]);
        known[i] = colours[i].a > 0;
    }
    // A transparent pixel takes the average colour of its visible neighbours (its alpha stays 0).
    std::vector<std::uint32_t> filled;
    for (int round = 0; round < kBleedRounds; ++round) {
        filled.clear();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                if (known[at]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny)
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
                        const std::size_t near = static_cast<std::size_t>(ny) * width + nx;
                        if (!known[near]) continue;
                        r += colours[near].r, g += colours[near].g, b += colours[near].b, ++n;
                    }
                if (n == 0) continue;
                colours[at] = {r / n, g / n, b / n, 0};
                filled.push_back(static_cast<std::uint32_t>(at));
            }
        for (std::uint32_t at : filled) known[at] = 1;
    }
    std::vector<std::uint32_t> argb(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) argb[i] = PackArgb(colours[i]);
    return argb;
}

void TexturePixels::Prepare(const ArtBook& art) {
    pixels_.clear();
    for (const std::string& name : art.Names())
        if (const Image32* image = art.Find(name); image && !image->empty())
            pixels_.emplace(name, From(*image));
}

const std::vector<std::uint32_t>* TexturePixels::Find(std::string_view name) const {
    const auto found = pixels_.find(name);
    return found == pixels_.end() ? nullptr : &found->second;
}

}  // namespace henstorm
