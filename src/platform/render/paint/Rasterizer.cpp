/*
 * Scan-converts a path into rows of coverage. The contours become a list of edges sorted by top,
 * and a sweep down the sample lines keeps the list of edges that cross the current one. Crossings
 * sorted by x give inside spans, and each span is stored as a weighted step up and a step down in
 * an accumulation row. A running sum over that row then yields the coverage passed to the sink, in
 * order of increasing y.
 */
#include "platform/render/paint/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace henstorm {

// With origin 0, x = 2.25 and weight 1/16, slot 2 gets 0.75/16 and slot 3 gets 0.25/16, so the
// running sum is 0.75/16 at pixel 2 and the full 1/16 from pixel 3 on.
void Rasterizer::AddStep(float x, float weight) {
    // A step at x: the pixel it lands in gets the part right of x, later pixels get all of it.
    float local = x - static_cast<float>(originX_);
    int i = static_cast<int>(std::floor(local));
    float f = local - static_cast<float>(i);
    accum_[i] += weight * (1 - f);
    accum_[i + 1] += weight * f;
    touchedLo_ = std::min(touchedLo_, i);
    touchedHi_ = std::max(touchedHi_, i + 1);
}

PixelRect Rasterizer::Fill(const Path& path, FillRule rule, int width, int height, const RowSink& sink) {
    if (path.empty() || width <= 0 || height <= 0) return {};
    Path::Bounds box = path.GetBounds();
    int x0 = std::max(0, static_cast<int>(std::floor(box.minX)));
    int x1 = std::min(width, static_cast<int>(std::ceil(box.maxX)) + 1);
    int y0 = std::max(0, static_cast<int>(std::floor(box.minY)));
    int y1 = std::min(height, static_cast<int>(std::ceil(box.maxY)));
    if (x0 >= x1 || y0 >= y1) return {};

    edges_.clear();
    for (const Path::Contour& contour : path.contours()) {
        for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
            Vector2 a = contour[j], b = contour[i];
            // A horizontal edge crosses no sample line, and its slope would divide by zero.
            if (a.y == b.y) continue;
            int direction = a.y < b.y ? 1 : -1;
            if (direction < 0) std::swap(a, b);
            edges_.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), direction});
        }
    }
    // Sorting by top lets `next` move forward only, so each edge is activated once.
    std::sort(edges_.begin(), edges_.end(), [](const Edge& l, const Edge& r) { return l.top < r.top; });

    originX_ = x0;
    accum_.assign(static_cast<std::size_t>(x1 - x0) + 2, 0.0f);
    coverage_.resize(static_cast<std::size_t>(x1 - x0) + 1);
    active_.clear();
    std::size_t next = 0;
    const float weight = 1.0f / kSampleLines;
    // Keeps the right end of a span inside the last column, so both slots AddStep writes stay
    // within accum_.
    const float clipRight = static_cast<float>(x1 - 1) + 0.999f;
    for (int y = y0; y < y1; ++y) {
        touchedLo_ = x1 - x0 + 2;
        touchedHi_ = -1;
        for (int s = 0; s < kSampleLines; ++s) {
            float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) * weight;
            while (next < edges_.size() && edges_[next].top <= sy) active_.push_back(next++);
            // Dropping edges whose bottom equals sy keeps the range half-open: where one edge ends
            // and the next begins, only one of them is counted.
            std::erase_if(active_, [&](std::size_t e) { return edges_[e].bottom <= sy; });
            // Active edges stay ordered by x from one sample line to the next, so re-sorting them by
            // insertion is nearly free.
            crossings_.clear();
            for (std::size_t e : active_) {
                const Edge& edge = edges_[e];
                crossings_.emplace_back(edge.xAtTop + (sy - edge.top) * edge.slope, edge.direction);
            }
            for (std::size_t i = 1; i < crossings_.size(); ++i) {
                for (std::size_t j = i; j > 0 && crossings_[j].first < crossings_[j - 1].first; --j) {
                    std::swap(crossings_[j], crossings_[j - 1]);
                    // Swapped in step with the crossings so that active_ carries the order to the
                    // next sample line.
                    std::swap(active_[j], active_[j - 1]);
                }
            }
            int winding = 0;
            float spanStart = 0;
            for (auto [x, direction] : crossings_) {
                bool wasInside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                winding += direction;
                bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                float clipped = std::clamp(x, static_cast<float>(x0), clipRight);
                if (!wasInside && inside) {
                    spanStart = clipped;
                } else if (wasInside && !inside && clipped > spanStart) {
                    AddStep(spanStart, weight);
                    AddStep(clipped, -weight);
                }
            }
        }
        if (touchedHi_ < touchedLo_) continue;
        float running = 0;
        for (int i = touchedLo_; i <= touchedHi_; ++i) {
            running += accum_[i];
            // Zeroing each slot as it is read leaves accum_ ready for the next row.
            accum_[i] = 0;
            coverage_[i] = std::clamp(running, 0.0f, 1.0f);
        }
        // The last touched slot only closes the final step; it lies past the filled pixels.
        int end = std::min(touchedHi_, x1 - x0);
        if (end > touchedLo_) sink(y, x0 + touchedLo_, x0 + end, coverage_.data() + touchedLo_);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace henstorm
