#pragma once

#include <vector>

#include "platform/base/Vector2.h"

namespace henstorm {

/// Something the pilot sees on the field, in world units.
struct SeenObject {
    Vector2 position;
    /// Units per second, as seen over the last frame.
    Vector2 velocity;
    /// Units per second squared, when it has held steady (a diving enemy's fall).
    Vector2 acceleration;
    /// Half its size: how close the ship may come before they touch.
    float radius = 0.3f;
    /// For pickups: how much going for it is worth (a coin is 1).
    float value = 1;
    /// An enemy that may turn back up: a diving chicken climbs back to its place from the bottom of its
    /// dive, which is about where the ship was when it set off.
    bool turnsBack = false;
};

/// What the pilot sees in one frame: the ship and the moving things around it.
struct AutopilotView {
    Vector2 ship;
    /// Enemy bullets and enemies: touching one loses the ship.
    std::vector<SeenObject> threats;
    /// Enemies to shoot at.
    std::vector<SeenObject> targets;
    /// Coins, items and clovers.
    std::vector<SeenObject> pickups;

    /// Empties the lists and keeps their storage.
    void Clear();
};

/// How the pilot flies; every distance in world units, every time in seconds.
struct PilotTuning {
    /// The ship's collider radius.
    float shipRadius = 0.28f;
    /// How fast a finger moves the ship, units per second.
    float maxSpeed = 8.0f;
    /// How far ahead threats are followed.
    float horizon = 1.8f;
    /// Clearance kept beyond touching; closer passes cost more the closer they are.
    float margin = 0.3f;
    /// Speed of the ship's bullets, for leading moving targets.
    float bulletSpeed = 16.0f;
    /// The height the ship likes to fly at: low, for time to react.
    float preferredY = -3.4f;
    /// The area the ship stays in.
    float minX = -2.45f;
    float maxX = 2.45f;
    float minY = -4.3f;
    float maxY = -1.2f;
    /// Spacing of the places considered.
    float gridStepX = 0.35f;
    float gridStepY = 0.5f;
    /// Pickups arriving later than this are not planned for yet.
    float pickupHorizon = 2.5f;
};

/// The pilot's judgement, free of the engine: from what it sees, the place the ship should head for.
/// It weighs each place on a grid (and a few exact ones: under the nearest target, under a falling
/// pickup) by the danger along the way there over the next second, how well it lines the guns up with
/// enemies above, pickups falling onto it, and staying low and calm. A diving enemy near the ship's
/// height counts twice: on its way down and as if it turned back up where it is. Not thread-safe; keeps
/// scratch storage between calls so deciding does not allocate in steady state.
class AutopilotBrain {
public:
    explicit AutopilotBrain(PilotTuning tuning = {});

    /// The place to head for now.
    Vector2 Decide(const AutopilotView& view);

    /// How it flies.
    const PilotTuning& tuning() const { return tuning_; }

private:
    /// The weighed cost of heading for `place` (lower is better), with this decision's threats and focus.
    float CostOf(const AutopilotView& view, Vector2 place) const;
    void SelectNearThreats(const AutopilotView& view);
    void AddTurnBacks(const AutopilotView& view);
    void AddCandidates(const AutopilotView& view);
    float Danger(Vector2 from, Vector2 place) const;
    float Penalty(float gap, float time) const;
    float AimReward(const AutopilotView& view, Vector2 place) const;
    float FocusX(const AutopilotView& view) const;
    float PickupReward(const AutopilotView& view, Vector2 place) const;
    Vector2 Clamp(Vector2 place) const;

    PilotTuning tuning_;
    std::vector<const SeenObject*> nearThreats_;
    std::vector<SeenObject> turnBacks_;  // divers as they would be if they turned back up now
    std::vector<Vector2> candidates_;
    std::vector<float> times_;  // where the horizon is cut into straight pieces of flight
    float focusX_ = 0;
};

}  // namespace henstorm
