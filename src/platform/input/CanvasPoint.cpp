/*
 * Scales points between window pixels and canvas units and flips y, one method undoing the other
 * at the same screen size. In a 540 × 960 window, pixel (270, 240) becomes canvas point (540,
 * 1440).
 */
#include "platform/input/CanvasPoint.h"

#include "platform/engine/Screen.h"
#include "platform/input/InputRecording.h"

namespace henstorm {

CanvasPoint CanvasPoint::FromScreen(Vector2 pixels) {
    const double width = Screen::width(), height = Screen::height();
    return {pixels.x * InputRecording::kCanvasWidth / width,
            (height - pixels.y) * InputRecording::kCanvasHeight / height};
}

Vector2 CanvasPoint::ToScreen() const {
    const double width = Screen::width(), height = Screen::height();
    return {static_cast<float>(x * width / InputRecording::kCanvasWidth),
            static_cast<float>(height - y * height / InputRecording::kCanvasHeight)};
}

}  // namespace henstorm
