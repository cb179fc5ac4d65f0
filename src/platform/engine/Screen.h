#pragma once

namespace henstorm {

/// Screen settings: size in pixels (set by the back-end) and the sleep time-out.
class Screen {
public:
    /// `sleepTimeout` value that keeps the screen on.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int width();
    static int height();
    /// Called by the window or off-screen back-end when the size changes.
    static void SetSize(int width, int height);
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

}  // namespace henstorm
