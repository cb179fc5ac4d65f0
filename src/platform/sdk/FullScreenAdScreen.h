#pragma once

#include <functional>
#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

class Button;
class Text;
class World;

/// A full-screen test ad as the player sees it: it covers the field with its format's name, a
/// countdown and a close button, on a canvas above the game's (and below the toast's). The objects live
/// in `world`, across scene loads, from construction to destruction. Main thread.
class FullScreenAdScreen {
public:
    /// `onClose` runs when the player presses the close button, `onClick` when they press the ad.
    FullScreenAdScreen(World& world, AdFormat format, const std::string& adUnitId,
                       std::function<void()> onClose, std::function<void()> onClick);
    ~FullScreenAdScreen();
    FullScreenAdScreen(const FullScreenAdScreen&) = delete;
    FullScreenAdScreen& operator=(const FullScreenAdScreen&) = delete;

    /// Shows `secondsLeft` (rounded up) and, for rewarded formats, whether the reward is earned; the
    /// labels change only when what they show does.
    void Show(double secondsLeft, bool rewardEarned);

    /// The format's name as the screen shows it ("Rewarded ad").
    static const char* TitleOf(AdFormat format);
    /// Whether the format grants a reward.
    static bool IsRewarded(AdFormat format);

    // For tests: what the screen shows, and its buttons.
    std::string title() const;
    std::string countdown() const;
    std::string status() const;
    Button* closeButton() const;
    Button* adButton() const;

private:
    World& world_;
    AdFormat format_;
    ObjectRef root_;
    ComponentRef<Text> title_, countdown_, status_;
    ComponentRef<Button> close_, ad_;
    int shownSeconds_ = -1;
    bool shownEarned_ = false;
};

}  // namespace henstorm
