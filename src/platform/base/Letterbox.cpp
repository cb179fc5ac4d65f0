/*
 * Fits the play field by filling one side of the output and deriving the other from the aspect
 * ratio.
 */
#include "platform/base/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace henstorm {
namespace {
constexpr double kFieldWidth = 9;
constexpr double kFieldHeight = 16;
}  // namespace

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
    const int w = std::max(outputWidth, 1);
    const int h = std::max(outputHeight, 1);
    Letterbox box;
    // For 1920x1080, 30720 > 9720, so the height is 1080, the width rounds from 607.5 to 608 and x
    // becomes 656.
    if (w * kFieldHeight > h * kFieldWidth) {  // wider than 9:16: bars left and right
        box.height = h;
        box.width = std::clamp(static_cast<int>(std::lround(h * kFieldWidth / kFieldHeight)), 1, w);
    } else {
        box.width = w;
        box.height = std::clamp(static_cast<int>(std::lround(w * kFieldHeight / kFieldWidth)), 1, h);
    }
    // An odd leftover pixel goes to the right or bottom bar.
    box.x = (w - box.width) / 2;
    box.y = (h - box.height) / 2;
    return box;
}

}  // namespace henstorm
