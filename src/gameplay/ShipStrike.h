#pragma once

namespace henstorm {

class Collider2D;
class GameManagerBehavior;
class GameObject;
class Prefab;

/// How a fatal contact with the ship plays out for the one who makes it.
struct ShipStrikeOptions {
    /// Explosion spawned at the ship's collider.
    const Prefab* explosion = nullptr;
    /// Stop the music and the sound effects before the death sound.
    bool stopAudio = true;
};

/// The shared rule of enemies and enemy bullets touching the ship: the shield takes the hit if it is
/// up, otherwise the ship is destroyed and the run fails. Stateless; main thread.
class ShipStrike {
public:
    /// True when `other` is the ship's collider (tag "Player").
    static bool IsShip(const Collider2D& other);
    /// Breaks the shield if it is up, else destroys the ship (its root is deactivated), tells the game
    /// manager (if any) the level failed and plays the death sound. `shipCollider` is the object tagged
    /// "Player".
    static void Strike(GameObject& shipCollider, GameManagerBehavior* gameManager,
                       const ShipStrikeOptions& options);
    /// The bullets' rule: strikes when `other` is the ship and the run is not over; true when it struck
    /// (the bullet is spent). Without a game manager the run counts as on.
    static bool StrikeWhileRunning(const Collider2D& other, GameManagerBehavior* gameManager,
                                   const ShipStrikeOptions& options);
};

}  // namespace henstorm
