/*
 * Works out the size and place a window opens with on a display. The size is settled first, and a
 * size that had to be made up or shrunk also drops the wanted place, which was meant for another
 * shape. Whatever is left unplaced is centred, so the result always comes back placed.
 */
#include "platform/window/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace henstorm {
namespace {

constexpr float kAspect = 9.0f / 16.0f;
// A title bar's worth of the window's top must lie on the display for the player to drag it back.
constexpr int kGrabbableHeight = 24;

int Round(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

WindowPlacement WindowPlacement::Fit(WindowPlacement wanted, const PixelRect& usable, bool remembered) {
    WindowPlacement out = wanted;
    const float roomWide = std::max(usable.width, 1) * kFittedShare;
    const float roomHigh = std::max(usable.height, 1) * kFittedShare;
    // On an area 800 by 1600 the height starts at 1440 and gives a width of 810. That exceeds the
    // 720 of room, so the window becomes 720 by 1280.
    if (out.width <= 0 || out.height <= 0) {
        out.height = static_cast<int>(roomHigh);
        out.width = Round(static_cast<float>(out.height) * kAspect);
        if (out.width > roomWide) {
            out.width = static_cast<int>(roomWide);
            out.height = Round(static_cast<float>(out.width) / kAspect);
        }
        out.placed = false;
    } else if (remembered && (out.width > usable.width || out.height > usable.height)) {
        // The tighter ratio scales both sides: 2000 by 1000 on an area 1000 by 1000 takes 0.45,
        // not 0.9, and becomes 900 by 450.
        const float shrink =
            std::min(roomWide / static_cast<float>(out.width), roomHigh / static_cast<float>(out.height));
        out.width = std::max(1, Round(static_cast<float>(out.width) * shrink));
        out.height = std::max(1, Round(static_cast<float>(out.height) * shrink));
        out.placed = false;
    }
    if (out.placed) {
        // Sideways the window may hang over either edge, as long as more than kGrabbableHeight
        // points of its width stay on the area.
        const bool topOnDisplay = out.y >= usable.y && out.y + kGrabbableHeight <= usable.y + usable.height &&
                                  out.x + out.width > usable.x + kGrabbableHeight &&
                                  out.x < usable.x + usable.width - kGrabbableHeight;
        if (topOnDisplay) return out;
        out.placed = false;
    }
    out.x = usable.x + (usable.width - out.width) / 2;
    out.y = usable.y + std::max(0, (usable.height - out.height) / 2);
    out.placed = true;
    return out;
}

}  // namespace henstorm
