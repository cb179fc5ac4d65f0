#pragma once

#include "platform/engine/EngineModule.h"

namespace henstorm {

class World;

/// The screen of one world: its size in pixels (set by the window or off-screen back-end) and the sleep
/// time-out. The static calls reach the current world's screen, made on first use; without a current
/// world they read the defaults and set nothing. Main thread.
class Screen : public EngineModule {
public:
    /// `sleepTimeout` value that keeps the screen on.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    /// The screen of `world`, made on first use.
    static Screen& Of(World& world);

    static int width();
    static int height();
    /// Called by the window or off-screen back-end when the size changes; sizes below 1 count as 1.
    static void SetSize(int width, int height);
    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    int widthPixels() const { return width_; }
    int heightPixels() const { return height_; }
    void Resize(int width, int height);

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    int sleepTimeout_ = kSystemSetting;
};

}  // namespace henstorm
