#pragma once

#include "meta/RewardTally.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace henstorm {

/// The gift pop-up of the daily gifts: a shaking gift box that bursts, the amount counted up one
/// number a frame, the coins added to the stored "Coins", a sunburst and "congratulations", then it
/// closes by itself. A request while it plays is ignored. Main thread.
class RewardUIController : public Behaviour {
public:
    static inline Event<> RewardUIOpened;
    static inline Event<> RewardUIClosed;

    // Scene data.
    ObjectRef animatedGiftBox;
    ObjectRef congratsText;
    ObjectRef sunburst;
    ObjectRef reward;
    ObjectRef coinIcon;
    ComponentRef<Text> rewardText;
    bool animateReward = true;
    ObjectRef rewardUIBG;

    bool isRewarding = false;
    /// Who the next payment is counted for (set by the gift that opens the pop-up).
    RewardSource source = RewardSource::DailyReward;

    /// Plays the pop-up for `amount` coins; ignored while one plays.
    void Reward(int amount);
    /// Hides the pop-up and its background; ignored while it pays.
    void Close();

private:
    Routine Rewarding(int amount);
    static void Show(const ObjectRef& object, bool shown);
};

}  // namespace henstorm
