/*
 * Turns linear progress into eased progress with one formula per curve, clamping the input first
 * so that times outside the range give the curve's end values.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace henstorm {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutSine:
            return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
        case Ease::InSine:
            return 1 - std::cos(std::numbers::pi_v<float> * t / 2);
        // `u` runs from -1 to 0: the curve starts at 0, peaks near 1.1 around t = 0.58 and comes
        // back to 1.
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;
            float u = t - 1;
            return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
        }
    }
    return t;
}

}  // namespace henstorm
