#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace henstorm {

class Collider2D;
class GameManagerBehavior;
class GunShot;
class Prefab;

/// The player's ship: follows the finger (or the move keys and stick), slows the game while the finger is
/// lifted, holds the mounted gun type and fire level, the timed power-up, the bought shield, and turns a
/// lucky clover into a coin rain. Sits on the ship's collider child (tagged "Player"); its parent is the
/// ship's root.
class Player : public Behaviour {
public:
    /// Seconds a power-up lasts.
    static constexpr float kPowerSeconds = 6.0f;
    /// Highest fire level; the power-up fires at it.
    static constexpr int kMaxFireLevel = 12;

    /// Pickup flash spawned where a clover is taken (scene, not owned).
    const Prefab* EF_TakeItem = nullptr;
    /// Coin spawned by the clover rain (scene, not owned).
    const Prefab* CoinTemplate = nullptr;
    /// Coin flash spawned with each rain coin (scene, not owned).
    const Prefab* CoinTemplateEffect = nullptr;
    /// Mounted gun type: 0, 1 or 2 (scene).
    int numberStypeLast = 0;
    /// Fire level read by the guns, 1 to 12; 12 during a power-up (scene).
    int valuegun = 1;
    /// The gun objects of types 0, 1, 2; exactly the mounted one is active (scene).
    std::vector<ObjectRef> StypeGun;
    /// The live ship, set on its first frame and cleared when it is destroyed.
    static inline InstanceSlot<Player> instance;
    /// The scene's game manager, looked up by the name "GameManager" when the ship is created.
    ComponentRef<GameManagerBehavior> gameManager;
    /// Power-up aura: animator parameter "play", two children shown again when the power-up ends (scene).
    ObjectRef FlyPower;
    /// Shield visual (scene).
    ObjectRef SaveZone;
    /// Shield up: the next fatal contact only removes the shield (scene; set by a bought shield).
    bool saveZone = false;
    /// A power-up is running.
    bool Power = false;
    /// Seconds of power-up left, game time.
    float timePower = kPowerSeconds;
    /// Hint shown while the finger is lifted (scene).
    ObjectRef PauseObj;

    /// Looks up the game manager.
    void Awake() override;
    /// Becomes `instance`; raises the shield bought in the pre-level shop (stored "BoughtItem" 3).
    void Start() override;
    /// Counts the power-up down, switches the time scale with the finger and moves the ship with the
    /// move keys or a controller's stick (`ShipSteering`) while the run is on and not paused.
    void Update() override;
    /// Takes down a good-luck banner the clover rain had up (the rain stops with the ship).
    void OnDisable() override;
    /// Clears `instance` if it is this ship.
    void OnDestroy() override;
    /// Moves the ship's root under the finger while the run is on (engine drag callback).
    void OnMouseDrag() override;
    /// A body tagged "Clover" is taken: flash and coin rain.
    void OnTriggerEnter2D(Collider2D& other) override;

    /// The gun component of the mounted type, or nullptr. For the current call only.
    GunShot* MountedGun() const;
    /// Mounts gun type 0-2; the mounted type again is an upgrade. Other values are ignored.
    void ChangeStypeGun(int type);
    /// Raises the fire level by one (up to 12) and the game manager's power with it; at 12 during a
    /// power-up only the power grows (up to 12), kept for the end of the power-up.
    void UplevelGun();
    /// Starts the power-up: fire level 12 until the running timer ends (a second pickup does not extend it).
    void TakePowerBullet();
    /// Hides the lifted-finger hint (called by name, 0.1 s after the finger comes down).
    void HoldPlayer();
    /// Shows the lifted-finger hint (called by name, 0.1 s after the finger is lifted).
    void RealeashPlayer();
    /// The clover rain: banner for 1.0 s, then 15 coins 0.5 s apart at random points (game time).
    Routine RandomMoreCoin(ObjectRef clover);

private:
    void CountPowerDown();
    void EndPower();
    void FollowFingerState();
    void SteerWithKeys();
    bool RunIsOver();

    ObjectRef luckBanner_;   // set while the clover rain shows it
    bool steering_ = false;  // the move keys or the stick moved the ship last frame
};

}  // namespace henstorm
