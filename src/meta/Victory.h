#pragma once

#include "meta/EndPanelRun.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace henstorm {

class FXSound;
class GameManagerBehavior;

/// The victory panel of a play scene: when it opens it records the level as won, pays the score bonus
/// in coins and sets off the celebration; then it counts the run's figures up a step per frame (score,
/// time, bonus, total, gold) and keeps the level's best total. Replay, next and back leave it. Main
/// thread.
class Victory : public Behaviour {
public:
    // Scene data. The figures hold integers in decimal.
    ComponentRef<Text> text_Score;
    ComponentRef<Text> text_Time;
    ComponentRef<Text> text_Bonus;
    ComponentRef<Text> text_Total;
    ComponentRef<Text> text_HighScore;
    ComponentRef<Text> text_GOLD;
    ComponentRef<Button> btn_Replay;
    ComponentRef<Button> btn_Next;
    ComponentRef<Button> btn_Back;
    ObjectRef panel_Victory;
    /// The play scene's pre-level shop, shown by a replay in an adventure level.
    ObjectRef panel_BeforePlay;
    /// The celebration effect, spawned at (0, 2.76) when the panel opens.
    const Prefab* particle = nullptr;

    /// The object "GameManager", found when the panel is created.
    ComponentRef<GameManagerBehavior> gameManager;
    /// Whether the time figure may still count up.
    bool TextTime = true;
    /// Score minus ten points a second (it may be negative), the total and the coin bonus.
    int bonusScore = 0;
    int totalScore = 0;
    int GOLDbonus = 0;
    /// 1 or 2, drawn when the panel opens; 1 means leaving by "back" shows an interstitial.
    int randomuniads = 0;

    /// Interstitial, click; the endless scene again, or the level's shop (adventure); a new play tune.
    void OnClick_Replay();
    /// Interstitial, click; the level map (adventure) or home (endless).
    void OnClick_Next();
    /// Sometimes an interstitial, click; the level map (adventure) or home (endless), with the banner.
    void OnClick_Back();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// The last stage: the gold in full, the best total kept and shown, the last score stored.
    void Finish();

    EndPanelRun run_;  // the run's figures, taken when the panel opens, and the count sound
    bool finished_ = false;
};

}  // namespace henstorm
