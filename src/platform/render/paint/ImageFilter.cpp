/*
 * Turns a picture's alpha into soft shapes through a mask that is cut out, grown or blurred in
 * place, and coloured into a new picture. The steps share nothing but the mask. Its size never
 * changes along the way, so growth or blur past its border is lost, and the block passed to MaskOf
 * needs enough empty margin for the effect. Growing takes the strongest weighted neighbour in a
 * disk, while blurring repeats running averages over rows and columns.
 */
#include "platform/render/paint/ImageFilter.h"

#include <algorithm>
#include <cmath>

namespace henstorm {
namespace {

/// One box pass along each row, window 2 * half + 1.
void BoxRows(std::vector<float>& alpha, int w, int h, int half, std::vector<float>& scratch) {
    // The divisor stays the full window even near the borders, so pixels beyond the mask count as
    // zero and the shape fades there.
    const float scale = 1.0f / static_cast<float>(2 * half + 1);
    scratch.resize(w);
    for (int y = 0; y < h; ++y) {
        float* line = alpha.data() + static_cast<std::size_t>(y) * w;
        // The line is overwritten as the window moves, yet the window still has to subtract old
        // values behind it, so all reads come from this copy.
        std::copy(line, line + w, scratch.begin());
        float sum = 0;
        // Primes the sum with the first `half` pixels only, since the main loop adds pixel i +
        // half before it writes. With half = 1, pixel 0 averages 0 and 1, and pixel 2 has gained 3
        // and dropped 0.
        for (int i = 0; i < std::min(half, w); ++i) sum += scratch[i];
        for (int i = 0; i < w; ++i) {
            if (i + half < w) sum += scratch[i + half];
            if (i - half - 1 >= 0) sum -= scratch[i - half - 1];
            // Repeated adding and subtracting can leave the sum a hair below zero, which must not
            // become negative coverage.
            line[i] = std::max(0.0f, sum * scale);
        }
    }
}

/// One box pass down every column at once (row by row, so memory is read in order).
void BoxColumns(std::vector<float>& alpha, int w, int h, int half, std::vector<float>& scratch,
                std::vector<float>& sums) {
    const float scale = 1.0f / static_cast<float>(2 * half + 1);
    // Columns need the old values of many rows at once, so the whole mask is copied here, not one
    // line.
    scratch = alpha;
    sums.assign(w, 0.0f);
    auto row = [&](int y) { return scratch.data() + static_cast<std::size_t>(y) * w; };
    for (int y = 0; y < std::min(half, h); ++y)
        for (int x = 0; x < w; ++x) sums[x] += row(y)[x];
    for (int y = 0; y < h; ++y) {
        if (y + half < h)
            for (int x = 0; x < w; ++x) sums[x] += row(y + half)[x];
        if (y - half - 1 >= 0)
            for (int x = 0; x < w; ++x) sums[x] -= row(y - half - 1)[x];
        float* out = alpha.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) out[x] = std::max(0.0f, sums[x] * scale);
    }
}

}  // namespace

ImageFilter::Mask ImageFilter::MaskOf(const Image32& image, PixelRect rect) {
    Mask mask{rect.width, rect.height,
              std::vector<float>(static_cast<std::size_t>(rect.width) * rect.height)};
    for (int y = 0; y < rect.height; ++y) {
        const std::uint32_t* row = image.Row(rect.y + y) + rect.x;
        for (int x = 0; x < rect.width; ++x)
            mask.alpha[static_cast<std::size_t>(y) * rect.width + x] = Image32::Alpha(row[x]) / 255.0f;
    }
    return mask;
}

void ImageFilter::Spread(Mask& mask, float radius) {
    const int w = mask.width, h = mask.height;
    // A weight drops to zero at distance radius + 0.5, so this square holds the whole disk. For
    // radius 2 the reach is 3: a neighbour 1 away weighs 1, one 2 away weighs 0.5, and one 3 away
    // is left out.
    const int reach = static_cast<int>(std::ceil(radius + 0.5f));
    struct Offset {
        int dx, dy;
        float weight;
    };
    std::vector<Offset> disk;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            float weight =
                std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (weight > 0) disk.push_back({dx, dy, weight});
        }
    // Counts of covered pixels per block (summed-area table) let empty neighbourhoods be skipped at once.
    std::vector<int> covered(static_cast<std::size_t>(w + 1) * (h + 1), 0);
    // The table has an extra row and column of zeros at the top and left, so the sums below need
    // no special case at the borders.
    auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * (w + 1) + x; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            covered[at(x + 1, y + 1)] = (mask.alpha[static_cast<std::size_t>(y) * w + x] > 0) +
                                        covered[at(x, y + 1)] + covered[at(x + 1, y)] - covered[at(x, y)];
    std::vector<float> grown(mask.alpha.size(), 0.0f);
    for (int y = 0; y < h; ++y) {
        int ya = std::max(0, y - reach), yb = std::min(h, y + reach + 1);
        for (int x = 0; x < w; ++x) {
            float best = mask.alpha[static_cast<std::size_t>(y) * w + x];
            int xa = std::max(0, x - reach), xb = std::min(w, x + reach + 1);
            // A full pixel cannot grow further. A zero count over the square, which contains the
            // disk, means no neighbour can contribute, and `best` is then 0 already.
            if (best >= 1 ||
                covered[at(xb, yb)] - covered[at(xa, yb)] - covered[at(xb, ya)] + covered[at(xa, ya)] == 0) {
                grown[static_cast<std::size_t>(y) * w + x] = best;
                continue;
            }
            for (const Offset& o : disk) {
                int sx = x + o.dx, sy = y + o.dy;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                // Taking the maximum, not the sum, keeps several faint neighbours from adding up
                // to a solid pixel.
                best = std::max(best, mask.alpha[static_cast<std::size_t>(sy) * w + sx] * o.weight);
            }
            grown[static_cast<std::size_t>(y) * w + x] = best;
        }
    }
    // Results are collected apart and swapped in at the end; writing into the mask directly would
    // let grown pixels grow again.
    mask.alpha = std::move(grown);
}

void ImageFilter::Blur(Mask& mask, float radius) {
    if (radius <= 0 || mask.alpha.empty()) return;
    // Each pass spreads by `half`, so three passes reach about the radius: 10 gives half 3 and a
    // reach of 9. The minimum of 1 means even a tiny positive radius blurs by up to 3 pixels.
    int half = std::max(1, static_cast<int>(std::lround(radius / 3)));
    std::vector<float> scratch, sums;
    for (int pass = 0; pass < 3; ++pass) {
        BoxRows(mask.alpha, mask.width, mask.height, half, scratch);
        BoxColumns(mask.alpha, mask.width, mask.height, half, scratch, sums);
    }
}

Image32 ImageFilter::Colorize(const Mask& mask, Color color) {
    Image32 image(mask.width, mask.height);
    std::uint32_t* out = image.Row(0);
    for (float coverage : mask.alpha) {
        // Here `a` is already in byte units, so multiplying a channel by it premultiplies and
        // scales in one step. Red 1 at alpha 0.5 and coverage 0.5 gives 63.75, stored as 64 in
        // both red and alpha. Channels must lie in [0, 1], since packing does not mask them.
        float a = std::min(coverage, 1.0f) * color.a * 255.0f;
        *out++ = Image32::Pack(
            static_cast<std::uint32_t>(color.r * a + 0.5f), static_cast<std::uint32_t>(color.g * a + 0.5f),
            static_cast<std::uint32_t>(color.b * a + 0.5f), static_cast<std::uint32_t>(a + 0.5f));
    }
    return image;
}

}  // namespace henstorm
