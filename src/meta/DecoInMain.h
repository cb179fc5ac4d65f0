#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace henstorm {

/// The home screen's decoration and status: the decorative chickens flying in one after another, the
/// endless button locked until level 4 is won, the gold label, the vibration switch, the lucky wheel
/// panel and the leaderboard and quit buttons. Main thread.
class DecoInMain : public Behaviour {
public:
    /// Decorative enemies, shown one after another. Scene data.
    std::vector<ObjectRef> enemy_deco;
    /// The endless button (its click is bound in the scene). Scene data.
    ComponentRef<Button> EndlessBtn;
    /// Stored "LevelCompleted" as it was on the first frame.
    int checklevelUnlock = 0;
    /// Lock overlay of the endless button. Scene data.
    ObjectRef UnlockGameObj;
    /// The lucky wheel panel. Scene data.
    ObjectRef SpinWheelObj;
    /// "GOLD: " and the stored coins. Scene data.
    ComponentRef<Text> GoldText;
    /// The two faces of the vibration switch. Scene data.
    ObjectRef VibrateOnObj;
    ObjectRef VibrateOffObj;
    /// 1 = vibration on, 0 = off; not stored (0 at application start, 1 once the home screen starts).
    static inline int CheckVibrate = 0;

    /// The level won before the endless mode opens.
    static constexpr int kEndlessUnlockLevel = 4;

    void OpenSpinWheel();
    void CloseSpinWheel();
    /// Click; the leaderboards.
    void ShowLB();
    /// Quits the application.
    void QuitGame();
    void VibrateOn();
    void VibrateOff();

    void Start() override;
    void Update() override;

private:
    /// Shows decorative enemy `index` after its call, then starts the next one.
    Routine ShowDecoration(int index);
    void ShowVibrateFace(bool on) const;

    int shownGold_ = -1;  // the coins the label shows, so it is written only when they change
};

}  // namespace henstorm
