#pragma once

#include "platform/base/PixelRect.h"

namespace henstorm {

/// Where a window is and how big, in screen points (the client area, without the title bar).
struct WindowPlacement {
    /// Share of the display's usable height a window opened at the fitted size takes.
    static constexpr float kFittedShare = 0.9f;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// False: no place was asked for; the window is centred.
    bool placed = false;

    /// The place a window opens at on a display whose usable area is `usable`. Without a size, a 9:16
    /// window `kFittedShare` of the usable height (narrower if the display is, too). A remembered size
    /// (`remembered`) larger than the usable area shrinks into it, keeping its shape; an asked one is
    /// kept. A place whose top edge would be off the usable area (a display unplugged since) is
    /// dropped, and an unplaced window is centred, its top never above the usable area.
    static WindowPlacement Fit(WindowPlacement wanted, const PixelRect& usable, bool remembered);
};

}  // namespace henstorm
