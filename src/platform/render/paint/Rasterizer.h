#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/base/PixelRect.h"
#include "platform/render/paint/Path.h"

namespace henstorm {

/// How overlapping contours decide what is inside.
enum class FillRule { NonZero, EvenOdd };

/// Turns a path in canvas pixels into anti-aliased coverage, row by row: 16 sample lines per pixel row,
/// exact horizontal coverage on each. Keeps its scratch buffers between calls; one per thread.
class Rasterizer {
public:
    /// Receives one row: pixels [x0, x1) of row y with their coverage in [0, 1].
    using RowSink = std::function<void(int y, int x0, int x1, const float* coverage)>;

    /// Fills `path`, clipped to a `width` x `height` canvas, and hands every touched row to `sink`.
    /// Returns the block of pixels that may have been handed out.
    PixelRect Fill(const Path& path, FillRule rule, int width, int height, const RowSink& sink);

    static constexpr int kSampleLines = 16;

private:
    struct Edge {
        float top, bottom;  // y range covered: [top, bottom)
        float xAtTop, slope;
        int direction;
    };
    void AddStep(float x, float weight);

    std::vector<Edge> edges_;
    std::vector<std::size_t> active_;
    std::vector<std::pair<float, int>> crossings_;
    std::vector<float> accum_;
    std::vector<float> coverage_;
    int originX_ = 0;
    int touchedLo_ = 0, touchedHi_ = 0;
};

}  // namespace henstorm
