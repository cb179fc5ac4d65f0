/*
 * Stores the window's size and place as four integers and reads them back, applying the same size
 * check in both directions so that an unusable size is neither kept nor returned.
 */
#include "app/WindowMemory.h"

#include "platform/store/SettingsStore.h"

namespace henstorm {
namespace {

constexpr const char* kX = "WindowX";
constexpr const char* kY = "WindowY";
constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";
// Sizes outside this range are not a window anyone left behind: fit a new one instead.
constexpr int kSmallest = 90, kLargest = 16384;

bool Usable(int side) { return side >= kSmallest && side <= kLargest; }

}  // namespace

WindowPlacement WindowMemory::Recall(const SettingsStore& settings) {
    WindowPlacement placement;
    const int width = settings.GetInt(kWidth), height = settings.GetInt(kHeight);
    if (!Usable(width) || !Usable(height)) return placement;
    placement.width = width;
    placement.height = height;
    // A coordinate of 0 is a real place, so the presence of both keys decides, not their values.
    placement.placed = settings.HasKey(kX) && settings.HasKey(kY);
    placement.x = settings.GetInt(kX);
    placement.y = settings.GetInt(kY);
    return placement;
}

void WindowMemory::Remember(SettingsStore& settings, const WindowPlacement& placement) {
    // Returning before the first write leaves the earlier placement whole: a width of 89 changes
    // nothing, 90 is stored.
    if (!Usable(placement.width) || !Usable(placement.height)) return;
    settings.SetInt(kX, placement.x);
    settings.SetInt(kY, placement.y);
    settings.SetInt(kWidth, placement.width);
    settings.SetInt(kHeight, placement.height);
}

}  // namespace henstorm
