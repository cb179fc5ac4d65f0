#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace henstorm {

/// The in-play buttons of a play scene: pause, the ship's return and the gun-cycle button, and the
/// class-level pause flag. The pause keys (P, Escape as the back key, a controller's Start or B) and a
/// focus loss press the pause button while the game runs; with the pause panel open the pause keys
/// press its resume button. Main thread.
class PlayScenes : public Behaviour {
public:
    /// The pause button; a press calls `PauseGame`. Scene data.
    ComponentRef<Button> btn_Pause;
    /// The ship's root object, placed and shown by `UpLevel`. Scene data.
    ObjectRef Player_Ingame;
    /// The pause panel, shown by `PauseGame`. Scene data.
    ObjectRef panel_Pause;
    /// 1 while the pause panel is open, else 0; cleared by the pause panel.
    static inline int CheckPaused = 0;

    /// Opens the pause panel: stops music and effects, clicks, sets the time scale to 0.
    void PauseGame();
    /// Puts the ship's root at (0, -3, 0) and shows it.
    void UpLevel();
    /// Mounts the next gun type on the ship (0 -> 1 -> 2 -> 0).
    void ChangeStype();

    void Start() override;
    /// Presses the pause or resume button for the pause keys and a focus loss.
    void Update() override;
};

}  // namespace henstorm
