#pragma once

#include "platform/engine/ObjectRef.h"

namespace henstorm {

/// What the victory and failure panels' buttons share: the effect audio, the interstitial on leaving,
/// going back to the level map or home, and replaying. Both branch on the scene tracker's state: an
/// adventure level goes back to "Map_Level", the endless scene to "Main"; in any other state nothing
/// changes scene. Main thread.
class EndScreenNavigation {
public:
    /// Stops the audio source on the live sound-effect player's own object.
    static void StopEffectAudio();
    /// Shows an interstitial through the store bridge, only if one is ready.
    static void ShowInterstitial();
    /// The back button: an interstitial when `randomuniads` is 1, the click, the effect audio off, then
    /// the map (adventure) or home (endless), with the banner.
    static void Back(int randomuniads);
    /// Replays the run: the endless scene loads again; an adventure level hides `panel` and shows the
    /// play scene's `shop`, where the player restarts it. False in any other state.
    static bool Replay(const ObjectRef& panel, const ObjectRef& shop);
};

}  // namespace henstorm
