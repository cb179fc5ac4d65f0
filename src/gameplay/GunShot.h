#pragma once

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/scene/ComponentDeclaration.h"

namespace henstorm {

class FXSound;
class GameManagerBehavior;
class Prefab;

/// What the three gun types share: the automatic fire clock, the volley origin (the ship), the gun's
/// looping sound and the placing of one bullet. The types differ only in their volley tables.
class GunShot : public Behaviour {
public:
    /// Height above the ship, in units, that every bullet flies to.
    static constexpr float kTargetHeight = 10.5f;

    /// Seconds of game time between volleys (scene; type 2 sets it at every volley).
    float fireRate = 0.1f;
    /// Game time of the last volley, seconds.
    float lastShotTime = 0;
    /// The ship object carrying `Player`: its position is the volley origin, its `valuegun` the level
    /// (scene).
    ObjectRef Player;
    /// The scene's game manager, looked up by the name "GameManager" on the first frame.
    ComponentRef<GameManagerBehavior> gameManager;
    /// Start and target of the bullet being fired (scratch).
    Vector3 startPosition;
    Vector3 endPosition;

    /// Looks up the game manager.
    void Start() override;
    /// Starts this gun type's looping sound unless the game is frozen.
    void OnEnable() override;
    /// Stops the gun's sound (the gun is unmounted or the ship destroyed).
    void OnDisable() override;
    /// Fires a volley once more than `fireRate` seconds of game time have passed, while the run is on;
    /// once the run is over the gun falls silent.
    void Update() override;
    /// Starts this gun type's loop on the first sound-effect player in the scene, unless the game is
    /// frozen (time scale 0).
    void StartLoopSound();
    /// Stops the loop this gun started, if it still sounds.
    void StopLoopSound();
    /// Fires one volley for the ship's current fire level; a level outside 1-12 fires nothing.
    virtual void Shoot() = 0;

    /// Declares the scene fields and methods every gun type shares (component registration).
    template <class Gun>
    static void DeclareShared(ComponentDeclaration<Gun>& d) {
        d.Field("fireRate", &Gun::fireRate);
        d.Field("lastShotTime", &Gun::lastShotTime);
        d.Field("bulletTemplate", &Gun::bulletTemplate);
        d.Field("Player", &Gun::Player);
        d.Method("Shoot", &Gun::Shoot);
    }

protected:
    /// `typeNumber` is the gun type as the class names count it: 1, 2 or 3.
    explicit GunShot(int typeNumber) : typeNumber_(typeNumber) {}

    /// The volley origin P (the ship's position); false without a ship.
    bool Origin(Vector3& out) const;
    /// The ship's fire level, 0 without a ship.
    int FireLevel() const;
    /// Takes `bullet` from the pool at `start` and sends it to `target`; a `rotated` bullet is turned so
    /// its up axis points along its flight. A null template fires nothing.
    void Fire(const Prefab* bullet, Vector3 start, Vector3 target, bool rotated);

private:
    int typeNumber_;
    ComponentRef<FXSound> loopPlayer_;  // the player whose gun source this gun's loop is on
};

}  // namespace henstorm
