#pragma once

#include "meta/EndPanelRun.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace henstorm {

class FXSound;
class GameManagerBehavior;

/// The failure panel of a play scene: it counts the run's score, time and total up a step per frame,
/// shows the best score, and offers one revive per scene, free when the shop's shield was bought, else
/// for a rewarded ad. Replay and back leave it. Main thread.
class LevelFailedUIController : public Behaviour {
public:
    // Scene data. The figures hold integers in decimal.
    ComponentRef<Text> text_Score;
    ComponentRef<Text> text_Time;
    ComponentRef<Text> text_Bonus;
    ComponentRef<Text> text_Total;
    ComponentRef<Text> text_HighScore;
    ComponentRef<Button> btn_Replay;
    ComponentRef<Button> btn_Back;
    ComponentRef<Button> btn_TakeHeath;
    /// The revive button whose interactable state follows the ad's readiness every frame.
    ComponentRef<Button> TakeHeathBtn;
    ObjectRef panel_LevelFailedUIController;
    /// The play scene's pre-level shop, shown by a replay in an adventure level.
    ObjectRef panel_BeforePlay;
    /// The ship's root object, put back by a revive.
    ObjectRef Player_Ingame;

    /// The object "GameManager", found when the panel is created.
    ComponentRef<GameManagerBehavior> gameManager;
    /// Whether the time figure may still count up.
    bool TextTime = true;
    /// Revives used in this scene.
    int countTakeHeath = 0;
    /// 1 or 2, drawn when the panel opens; 1 means leaving by "back" shows an interstitial.
    int randomuniads = 0;
    /// Click; the endless scene again, or the level's shop (adventure), with an interstitial.
    void OnClick_Replay();
    /// Sometimes an interstitial, click; the level map (adventure) or home (endless), with the banner.
    void OnClick_Back();
    /// The revive: free with the bought shield, else after a rewarded ad; refused when neither is there.
    void OnClick_TakeHeath();
    /// The revive after a completed rewarded ad: the store bridge calls it, while the panel is enabled,
    /// for its flag `AllServicesControls::isTakeHeath`.
    void CallBackAfterWatchAds();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// The revive button is interactable while an ad is ready or the shield was bought.
    void RefreshReviveButton();
    /// Puts the ship back and lets the run go on.
    void Revive();
    /// The last stage: the total in full and the best score shown (and kept, in the endless scene).
    void Finish();

    EndPanelRun run_;  // the run's figures, taken when the panel opens, and the count sound
    bool finished_ = false;
    EventToken reviveReceiver_;
};

}  // namespace henstorm
