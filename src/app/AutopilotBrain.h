#pragma once

#include <cstddef>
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
    /// A bullet that steers at the ship at its own speed (an orb: a player knows them by their look).
    bool homes = false;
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
    /// How far the ship's innermost stream of bullets drifts sideways per unit it climbs: 0 when one
    /// flies straight up. Guns whose streams all fan out leave a gap straight ahead that widens with
    /// height, and a target high above is hit from beside it.
    float spread = 0;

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
/// It weighs each place on a grid (and a few exact ones: a step or two around the ship, under the
/// nearest target, under a falling pickup) by the danger along the way there over the horizon, how
/// well it lines the guns up with enemies above, pickups falling onto it, and staying low and calm. A
/// diving enemy near the ship's height counts twice: on its way down and as if it turned back up where
/// it is. Dangers are weighed threat by threat, on only the places whose ways pass near the threat's
/// reach: a box query on the grid, so a screen full of bullets far from the ship costs little. Not
/// thread-safe; keeps scratch storage between calls so deciding does not allocate in steady state.
class AutopilotBrain {
public:
    explicit AutopilotBrain(PilotTuning tuning = {});

    /// The place to head for now.
    Vector2 Decide(const AutopilotView& view);

    /// How it flies.
    const PilotTuning& tuning() const { return tuning_; }

private:
    /// The horizon is followed in this many straight pieces (for threats that speed up as they fall).
    static constexpr int kPieces = 4;

    /// An axis-aligned box in world units.
    struct Box {
        float minX, minY, maxX, maxY;
        static Box Around(Vector2 a, Vector2 b);
        Box Widened(float byX, float byY) const;
        Box Joined(const Box& o) const;
        bool Overlaps(const Box& o) const;
        bool StrictlyContains(Vector2 p) const;
    };

    /// A near threat as the danger test follows it: where it is at each cut of the horizon, and the
    /// box it keeps to over the whole horizon, widened by the clearance so a way clear of the box
    /// has nothing to fear from it.
    struct Track {
        const SeenObject* threat;
        Vector2 at[kPieces + 1];
        Box whole;
        /// Per piece, the box a ship waiting through it must be strictly inside to come nearer than
        /// the clearance: the piece's chord, widened by it.
        Box near[kPieces];
    };

    /// The ship's way to a candidate place: straight there at full speed, then waiting.
    struct Way {
        Vector2 at[kPieces + 1];
        Box whole;
        Vector2 from;
        Vector2 place;
        Vector2 velocity;
        float arrival;
    };

    /// How near a threat comes over a piece of flight: the gap beyond touching, and when.
    struct Approach {
        float gap;
        float time;
    };

    /// A target as the places at one height see it: in front of their guns, led by the bullets' flight.
    struct RowAim {
        float aimX;
        /// How far beside it the innermost streams meet it from that height.
        float beside;
    };

    /// A pickup as the places at one height see it.
    struct RowPickup {
        Vector2 position;
        float value = 0;
        /// Close enough in height that a place there may be beside it.
        bool near = false;
        /// It falls onto that height within the pickup horizon, at `landingX`, worth `soonness` of it.
        bool lands = false;
        float landingX = 0;
        float soonness = 0;
    };

    /// What lines up with the places at one height: the targets and pickups that can reward one there,
    /// in their order, with all that depends on the height alone worked out. The places at one height
    /// share it, so it is worked out once per height and decision, when a place there is first rewarded.
    struct RowRewards {
        float y = 0;
        /// Worked out for this decision.
        bool ready = false;
        std::vector<RowAim> aims;
        std::vector<RowPickup> pickups;
    };

    /// The cost of heading for candidate `index` (lower is better), its danger already weighed, before
    /// the rewards for lining up with targets and pickups are taken off.
    float UnrewardedCost(const AutopilotView& view, std::size_t index) const;
    void SelectNearThreats(const AutopilotView& view);
    void AddTurnBacks(const AutopilotView& view);
    void AddCandidates(const AutopilotView& view);
    /// Fills `way` (a slot of `ways_`, written in place: a way is a dozen words).
    void WayTo(Vector2 from, Vector2 place, Way& way) const;
    /// Fills `dangers_`: each near threat weighed on the places whose ways come near it.
    void WeighDangers(Vector2 ship);
    /// The heaviest penalty the threat puts on the way over the horizon.
    float Worst(const Track& track, const Way& way) const;
    /// The heaviest penalty a homing threat puts on the way as it chases the ship along it.
    float WorstChase(const SeenObject& threat, const Way& way) const;
    /// The penalty of one straight piece of flight, from `from` to `to` seconds, over which the
    /// threat's place relative to the ship goes from `start` to `end`; `reach` is touching distance.
    float Closest(Vector2 start, Vector2 end, float from, float to, float reach) const;
    /// The nearest approach over such a piece; a gap of the margin or more when there is nothing to weigh.
    Approach Nearest(Vector2 start, Vector2 end, float from, float to, float reach) const;
    float Penalty(float gap, float time) const;
    /// The rewards seen from the height of candidate `index`.
    const RowRewards& RowOf(const AutopilotView& view, std::size_t index);
    void FillRow(const AutopilotView& view, float y, RowRewards& row) const;
    float AimReward(const RowRewards& row, Vector2 place) const;
    float FocusX(const AutopilotView& view) const;
    float PickupReward(const RowRewards& row, Vector2 place) const;
    Vector2 Clamp(Vector2 place) const;

    PilotTuning tuning_;
    float times_[kPieces + 1];  // where the horizon is cut into straight pieces of flight
    std::vector<Track> tracks_;
    std::vector<SeenObject> turnBacks_;  // divers as they would be if they turned back up now
    // The places weighed: first the grid, row by row (gridX_ across, gridY_ up), then the exact ones.
    std::vector<float> gridX_;
    std::vector<float> gridY_;
    std::vector<Vector2> candidates_;
    std::vector<Way> ways_;         // one per candidate
    std::vector<float> dangers_;    // one per candidate
    std::vector<RowRewards> gridRows_;   // one per grid row
    std::vector<RowRewards> otherRows_;  // the heights of the exact places, the first `otherRowsUsed_` this decision
    std::size_t otherRowsUsed_ = 0;
    float focusX_ = 0;
};

}  // namespace henstorm
