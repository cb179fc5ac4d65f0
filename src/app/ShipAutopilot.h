#pragma once

#include <vector>

#include "app/Autopilot.h"
#include "app/AutopilotBrain.h"
#include "app/MotionTracker.h"

namespace henstorm {

class GameObject;

/// The autopilot of `--autoplay`: looks at what a player sees (the ship named "Player", enemies,
/// enemy bullets, coins, items and clovers, by tag, with their motion since it last looked, and the
/// tilt of the ship's own bullets), lets an `AutopilotBrain` pick where to go a few times a second,
/// looking only then, and drags the ship there no faster than a finger would. It presses on the ship
/// first, so the drag starts on the ship like a real one. Main thread, once per frame.
class ShipAutopilot : public Autopilot {
public:
    /// Frames between two decisions (about 20 a second at 60 frames a second).
    static constexpr int kFramesPerDecision = 3;

    explicit ShipAutopilot(PilotTuning tuning = {});

    /// Holds the press on the ship, moving towards the chosen place; lifts it while there is no ship.
    bool NextPress(World& world, Vector2& screenPixels) override;
    /// The next press lands on the ship again.
    void PressLost() override { pressing_ = false; }

private:
    /// Looks at the field (only when deciding: motion is measured between looks).
    void Look(World& world, Vector2 ship);
    /// How far the ship's innermost stream of bullets drifts sideways per unit it climbs.
    float InnerSpread(World& world);
    void See(World& world, const char* tag, float radius, float value, std::vector<SeenObject>& into,
             std::vector<SeenObject>* alsoInto = nullptr, bool turnsBack = false);

    AutopilotBrain brain_;
    MotionTracker motion_;
    AutopilotView view_;
    std::vector<GameObject*> found_;
    Vector2 press_;
    Vector2 goal_;
    bool pressing_ = false;
    int framesToDecision_ = 0;
    float sinceLook_ = 0;  // game seconds since the field was last looked at
};

}  // namespace henstorm
