#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

/// The home screen's buttons: start (the level map), endless, settings, leaderboards, free coins and
/// quit. Main thread.
class Main : public Behaviour {
public:
    /// The two parts of the settings popup. Scene data.
    ObjectRef panel_Setting1;
    ObjectRef panel_Setting2;

    /// Click; quits the application.
    void OnClick_Exit();
    /// Opens the settings popup.
    void OnClick_Setting();
    /// Closes the settings popup's animation and goes back to the home state (the scene hides the popup).
    void OnClick_CloseSetting();
    /// Click; the level map.
    void OnClick_Start();
    /// Hides the banner, shows an interstitial if one is ready, clicks; the endless scene.
    void OnClick_StartEndless();
    /// Click; the leaderboards.
    void OnClick_LeaderBoard();
    /// Click only.
    void OnClick_FreeCoins();
};

}  // namespace henstorm
