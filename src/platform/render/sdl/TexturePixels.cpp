#include "platform/render/sdl/TexturePixels.h"

#include <algorithm>

#include "platform/render/paint/ArtBook.h"
#include "platform/render/paint/ParallelFor.h"

namespace henstorm {
namespace {

// Rounds of colour bleeding: enough for the reach of a smooth filter at the scales the game draws.
constexpr int kBleedRounds = 2;

std::uint32_t PackArgb(int r, int g, int b, int a) {
    return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

std::uint32_t Unpremultiplied(std::uint32_t p) {
    const int a = Image32::Alpha(p);
    if (a == 255) return PackArgb(Image32::Red(p), Image32::Green(p), Image32::Blue(p), a);
    const auto undo = [a](int v) { return std::min(255, (v * 255 + a / 2) / a); };
    return PackArgb(undo(Image32::Red(p)), undo(Image32::Green(p)), undo(Image32::Blue(p)), a);
}

}  // namespace

std::vector<std::uint32_t> TexturePixels::From(const Image32& image) {
    const int width = image.width(), height = image.height();
    const std::vector<std::uint32_t>& source = image.pixels();
    std::vector<std::uint32_t> argb(source.size());
    // Which pixels have a colour, with a border of one pixel that never has, so that looking at a
    // pixel's neighbours needs no bounds checks.
    const std::size_t stride = static_cast<std::size_t>(width) + 2;
    std::vector<std::uint8_t> known(stride * static_cast<std::size_t>(height + 2));
    const auto knownRow = [&known, stride](int y) {
        return known.data() + static_cast<std::size_t>(y + 1) * stride + 1;
    };
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = knownRow(y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = source[static_cast<std::size_t>(y) * width + x];
            if (Image32::Alpha(p) == 0) continue;
            argb[static_cast<std::size_t>(y) * width + x] = Unpremultiplied(p);
            row[x] = 1;
        }
    }
    // A transparent pixel takes the average colour of its visible neighbours (its alpha stays 0); the
    // pixels coloured in one round count as visible from the next. Most transparent pixels have no
    // visible neighbour: a pixel or one beside it being visible (`beside`) rules them out cheaply.
    std::vector<std::uint8_t> beside(known.size());
    std::vector<std::uint32_t> coloured;
    for (int round = 0; round < kBleedRounds; ++round) {
        for (std::size_t i = 1; i + 1 < known.size(); ++i) beside[i] = known[i - 1] | known[i] | known[i + 1];
        const auto besideRow = [&](int y) { return beside.data() + (knownRow(y) - known.data()); };
        coloured.clear();
        for (int y = 0; y < height; ++y) {
            const std::uint8_t *up = besideRow(y - 1), *here = besideRow(y), *down = besideRow(y + 1);
            const std::uint8_t* visible = knownRow(y);
            for (int x = 0; x < width; ++x) {
                if (visible[x] || !(up[x] | here[x] | down[x])) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int ny = y - 1; ny <= y + 1; ++ny) {
                    const std::uint8_t* near = knownRow(ny);
                    for (int nx = x - 1; nx <= x + 1; ++nx) {
                        if (!near[nx]) continue;
                        const std::uint32_t c = argb[static_cast<std::size_t>(ny) * width + nx];
                        r += static_cast<int>((c >> 16) & 0xff), g += static_cast<int>((c >> 8) & 0xff),
                            b += static_cast<int>(c & 0xff), ++n;
                    }
                }
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                argb[at] = PackArgb(r / n, g / n, b / n, 0);
                coloured.push_back(static_cast<std::uint32_t>(at));
            }
        }
        for (std::uint32_t at : coloured) knownRow(static_cast<int>(at) / width)[at % width] = 1;
    }
    return argb;
}

void TexturePixels::Prepare(const ArtBook& art) {
    pixels_.clear();
    const std::vector<std::string> names = art.Names();
    std::vector<std::vector<std::uint32_t>> converted(names.size());
    ParallelFor(names.size(), PaintingThreads(0, names.size()), [&] {
        return [&](std::size_t i) {
            if (const Image32* image = art.Find(names[i]); image && !image->empty())
                converted[i] = From(*image);
        };
    });
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!converted[i].empty()) pixels_.emplace(names[i], std::move(converted[i]));
}

bool TexturePixels::Opaque(const std::vector<std::uint32_t>& argb) {
    return std::all_of(argb.begin(), argb.end(), [](std::uint32_t p) { return (p >> 24) == 0xff; });
}

const std::vector<std::uint32_t>* TexturePixels::Find(std::string_view name) const {
    const auto found = pixels_.find(name);
    return found == pixels_.end() ? nullptr : &found->second;
}

}  // namespace henstorm
