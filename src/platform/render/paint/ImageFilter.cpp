#include "platform/render/paint/ImageFilter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace henstorm {
namespace {

/// One box pass along a line of `count` pixels spaced `stride` apart, window 2 * half + 1.
void BoxLine(std::uint32_t* line, int count, int stride, int half, std::vector<std::uint32_t>& scratch) {
    scratch.resize(count);
    for (int i = 0; i < count; ++i) scratch[i] = line[i * stride];
    const int window = 2 * half + 1;
    const int reciprocal = (1 << 16) / window;
    std::array<int, 4> sum{};
    auto add = [&](std::uint32_t p, int sign) {
        sum[0] += sign * Image32::Red(p);
        sum[1] += sign * Image32::Green(p);
        sum[2] += sign * Image32::Blue(p);
        sum[3] += sign * Image32::Alpha(p);
    };
    for (int i = 0; i < std::min(half, count); ++i) add(scratch[i], 1);
    for (int i = 0; i < count; ++i) {
        if (i + half < count) add(scratch[i + half], 1);
        if (i - half - 1 >= 0) add(scratch[i - half - 1], -1);
        auto avg = [reciprocal](int v) { return static_cast<std::uint32_t>(std::min(255, (v * reciprocal + (1 << 15)) >> 16)); };
        line[i * stride] = Image32::Pack(avg(sum[0]), avg(sum[1]), avg(sum[2]), avg(sum[3]));
    }
}

}  // namespace

ImageFilter::Rect ImageFilter::VisibleBounds(const Image32& image) {
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* row = image.Row(y);
        for (int x = 0; x < image.width(); ++x) {
            if (Image32::Alpha(row[x]) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = y;
        }
    }
    return x1 < 0 ? Rect{} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image32 ImageFilter::Crop(const Image32& image, Rect rect) {
    int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    int x1 = std::min(rect.x + rect.width, image.width()), y1 = std::min(rect.y + rect.height, image.height());
    Image32 part(std::max(0, x1 - x0), std::max(0, y1 - y0));
    for (int y = y0; y < y1; ++y) std::copy(image.Row(y) + x0, image.Row(y) + x1, part.Row(y - y0));
    return part;
}

void ImageFilter::Blur(Image32& image, float radius) {
    if (radius <= 0 || image.empty()) return;
    int half = std::max(1, static_cast<int>(std::lround(radius / 3)));
    std::vector<std::uint32_t> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < image.height(); ++y) BoxLine(image.Row(y), image.width(), 1, half, scratch);
        for (int x = 0; x < image.width(); ++x) BoxLine(image.Row(0) + x, image.height(), image.width(), half, scratch);
    }
}

Image32 ImageFilter::Spread(const Image32& image, float radius) {
    Image32 mask(image.width(), image.height());
    int reach = static_cast<int>(std::ceil(radius + 0.5f));
    struct Offset {
        int dx, dy;
        float weight;
    };
    std::vector<Offset> disk;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            float weight = std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (weight > 0) disk.push_back({dx, dy, weight});
        }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            float best = static_cast<float>(Image32::Alpha(image.At(x, y)));
            for (const Offset& o : disk) {
                if (best >= 255) break;
                int sx = x + o.dx, sy = y + o.dy;
                if (sx < 0 || sy < 0 || sx >= image.width() || sy >= image.height()) continue;
                best = std::max(best, Image32::Alpha(image.At(sx, sy)) * o.weight);
            }
            auto a = static_cast<std::uint32_t>(best + 0.5f);
            mask.At(x, y) = Image32::Pack(a, a, a, a);
        }
    }
    return mask;
}

void ImageFilter::Tint(Image32& image, Color color) {
    for (int y = 0; y < image.height(); ++y) {
        std::uint32_t* row = image.Row(y);
        for (int x = 0; x < image.width(); ++x) {
            float a = Image32::Alpha(row[x]) * color.a;
            auto channel = [a](float c) { return static_cast<std::uint32_t>(std::clamp(c * a, 0.0f, 255.0f) + 0.5f); };
            row[x] = Image32::Pack(channel(color.r), channel(color.g), channel(color.b), channel(1));
        }
    }
}

}  // namespace henstorm
