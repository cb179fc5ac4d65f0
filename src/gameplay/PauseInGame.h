#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace henstorm {

/// The pause panel's buttons: resume, leave for the map or the home screen, the leaderboard, home.
/// Bound on the panel's first frame. Main thread.
class PauseInGame : public Behaviour {
public:
    ComponentRef<Button> btn_Resume;
    ComponentRef<Button> btn_Home;
    ComponentRef<Button> btn_Quit;
    ComponentRef<Button> btn_BackHome;
    /// The panel object, hidden by Resume. Scene data.
    ObjectRef panel_Pause;

    /// Closes the panel and lets the game, its music and its effects run again.
    void OnClick_Resume();
    /// Leaves for the home screen (endless) or the level map (adventure).
    void OnClick_Home();
    /// Opens the leaderboards through the store bridge; the panel stays open.
    void OnClick_Quit();
    /// Straight to the home screen.
    void OnClick_BackHome();

    void Start() override;
    void OnDestroy() override;

private:
    void Leave(const char* scene);

    bool leaving_ = false;  // a scene load was asked for; the time scale goes back to 1 on the way out
};

}  // namespace henstorm
