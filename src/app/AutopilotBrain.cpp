#include "app/AutopilotBrain.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace henstorm {
namespace {

// Weights of the cost terms; the danger of touching anything outweighs all the rest together.
constexpr float kCollision = 1000.0f;
constexpr float kNearMiss = 30.0f;
constexpr float kAim = 3.0f;
constexpr float kAimCap = 1.5f;  // a column of many enemies is not worth more than a little safety
constexpr float kAimWidth = 0.28f;
constexpr float kPull = 0.8f;   // per unit of x away from the nearest target
constexpr float kLow = 1.5f;    // per square unit of height away from the preferred one
constexpr float kMove = 0.15f;  // per unit moved: no dithering between equal places
constexpr float kPickup = 2.0f;
constexpr float kPickupWidth = 0.4f;
constexpr float kNearbyPickup = 0.6f;
// A pickup seen at rest is about to fall; planning with at least this speed keeps it in view.
constexpr float kSlowestFall = 1.0f;
// The horizon is followed in this many straight pieces (for threats that speed up as they fall).
constexpr int kPieces = 4;
// Targets this far above a place are in front of its guns.
constexpr float kAbove = 0.3f;
// A diver falling faster than this, and no higher than this above the ship, may turn back up; it
// climbs no faster than the fastest flock.
constexpr float kDiving = 0.5f;
constexpr float kTurnBackHeight = 2.5f;
constexpr float kClimbSpeed = 5.0f;

float Gauss(float d, float width) {
    const float r = d / width;
    return std::exp(-r * r);
}

}  // namespace

void AutopilotView::Clear() {
    threats.clear();
    targets.clear();
    pickups.clear();
}

AutopilotBrain::AutopilotBrain(PilotTuning tuning) : tuning_(tuning) {
    for (int i = 0; i <= kPieces; ++i) times_.push_back(tuning_.horizon * static_cast<float>(i) / kPieces);
}

Vector2 AutopilotBrain::Decide(const AutopilotView& view) {
    SelectNearThreats(view);
    focusX_ = FocusX(view);
    AddCandidates(view);
    Vector2 best = Clamp(view.ship);
    float bestCost = std::numeric_limits<float>::max();
    for (Vector2 place : candidates_) {
        const float cost = CostOf(view, place);
        if (cost < bestCost) {
            bestCost = cost;
            best = place;
        }
    }
    return best;
}

float AutopilotBrain::CostOf(const AutopilotView& view, Vector2 place) const {
    const float dy = place.y - tuning_.preferredY;
    return Danger(view.ship, place) - AimReward(view, place) - PickupReward(view, place) +
           kPull * std::fabs(place.x - focusX_) + kLow * dy * dy +
           kMove * Vector2::Distance(place, view.ship);
}

void AutopilotBrain::SelectNearThreats(const AutopilotView& view) {
    AddTurnBacks(view);
    // Only what can come within reach of the ship's possible places during the horizon.
    nearThreats_.clear();
    const float shipReach = tuning_.maxSpeed * tuning_.horizon + tuning_.shipRadius + tuning_.margin;
    auto consider = [&](const SeenObject& threat) {
        const float reach = shipReach + threat.radius + threat.velocity.Length() * tuning_.horizon +
                            0.5f * threat.acceleration.Length() * tuning_.horizon * tuning_.horizon;
        if ((threat.position - view.ship).SqrLength() < reach * reach) nearThreats_.push_back(&threat);
    };
    for (const SeenObject& threat : view.threats) consider(threat);
    for (const SeenObject& threat : turnBacks_) consider(threat);
}

void AutopilotBrain::AddTurnBacks(const AutopilotView& view) {
    turnBacks_.clear();
    for (const SeenObject& threat : view.threats) {
        if (!threat.turnsBack || threat.velocity.y > -kDiving ||
            threat.position.y > view.ship.y + kTurnBackHeight)
            continue;
        SeenObject climbing = threat;
        climbing.velocity = {0, std::min(threat.velocity.Length(), kClimbSpeed)};
        climbing.acceleration = {};
        turnBacks_.push_back(climbing);
    }
}

void AutopilotBrain::AddCandidates(const AutopilotView& view) {
    candidates_.clear();
    for (float y = tuning_.minY; y <= tuning_.maxY + 1e-3f; y += tuning_.gridStepY)
        for (float x = tuning_.minX; x <= tuning_.maxX + 1e-3f; x += tuning_.gridStepX)
            candidates_.push_back({x, y});
    candidates_.push_back(Clamp(view.ship));
    candidates_.push_back(Clamp({focusX_, view.ship.y}));
    candidates_.push_back(Clamp({focusX_, tuning_.preferredY}));
    for (const SeenObject& pickup : view.pickups)
        candidates_.push_back(Clamp({pickup.position.x, view.ship.y}));
}

float AutopilotBrain::Danger(Vector2 from, Vector2 place) const {
    // The ship flies straight to the place at full speed and waits there; each threat follows its
    // velocity and steady acceleration. Cut into pieces short enough that both move in straight
    // lines, each piece's closest approach is found exactly.
    const Vector2 way = place - from;
    const float length = way.Length();
    const float arrival = std::min(length / tuning_.maxSpeed, tuning_.horizon);
    const Vector2 shipVelocity = length > 1e-6f ? way * (tuning_.maxSpeed / length) : Vector2{};
    auto shipAt = [&](float t) { return from + shipVelocity * std::min(t, arrival); };
    float danger = 0;
    for (const SeenObject* threat : nearThreats_) {
        auto threatAt = [&](float t) {
            return threat->position + threat->velocity * t + threat->acceleration * (0.5f * t * t);
        };
        const float reach = tuning_.shipRadius + threat->radius;
        float worst = 0;
        for (std::size_t i = 0; i + 1 < times_.size(); ++i) {
            const float t0 = times_[i], t1 = times_[i + 1];
            const bool split = arrival > t0 && arrival < t1;  // the ship stops inside this piece
            for (int part = 0; part < (split ? 2 : 1); ++part) {
                const float a = split && part == 1 ? arrival : t0;
                const float b = split && part == 0 ? arrival : t1;
                const Vector2 start = threatAt(a) - shipAt(a);
                const Vector2 drift = (threatAt(b) - shipAt(b) - start) / (b - a);
                const float speed2 = drift.SqrLength();
                const float t =
                    speed2 > 1e-9f ? std::clamp(-Vector2::Dot(start, drift) / speed2, 0.0f, b - a) : 0;
                worst = std::max(worst, Penalty((start + drift * t).Length() - reach, a + t));
            }
        }
        danger += worst;
    }
    return danger;
}

float AutopilotBrain::Penalty(float gap, float time) const {
    if (gap >= tuning_.margin) return 0;
    const float soon = 1.5f - time / tuning_.horizon;  // what is close now is worse than later
    if (gap < 0) return kCollision * soon;
    const float closeness = 1 - gap / tuning_.margin;
    return kNearMiss * closeness * closeness * soon;
}

float AutopilotBrain::AimReward(const AutopilotView& view, Vector2 place) const {
    float lined = 0;
    for (const SeenObject& target : view.targets) {
        const float height = target.position.y - place.y;
        if (height < kAbove) continue;
        const float flight = height / tuning_.bulletSpeed;
        lined += Gauss(place.x - (target.position.x + target.velocity.x * flight), kAimWidth);
    }
    return kAim * std::min(lined, kAimCap);
}

float AutopilotBrain::FocusX(const AutopilotView& view) const {
    // The target nearest the guns: close in x, and low (nearer, and likely to come down next).
    float best = std::numeric_limits<float>::max();
    float x = 0;
    for (const SeenObject& target : view.targets) {
        const float height = target.position.y - view.ship.y;
        if (height < kAbove) continue;
        const float flight = height / tuning_.bulletSpeed;
        const float aimX = target.position.x + target.velocity.x * flight;
        const float score = std::fabs(aimX - view.ship.x) + 0.2f * height;
        if (score < best) {
            best = score;
            x = aimX;
        }
    }
    return std::clamp(x, tuning_.minX, tuning_.maxX);
}

float AutopilotBrain::PickupReward(const AutopilotView& view, Vector2 place) const {
    float reward = 0;
    for (const SeenObject& pickup : view.pickups) {
        const float distance = Vector2::Distance(pickup.position, place);
        if (distance < kNearbyPickup) {
            reward += pickup.value;
            continue;
        }
        const float height = pickup.position.y - place.y;
        if (height < 0) continue;
        const float fall = std::max(-pickup.velocity.y, kSlowestFall);
        const float arrival = height / fall;
        if (arrival > tuning_.pickupHorizon) continue;
        const float landingX = pickup.position.x + pickup.velocity.x * arrival;
        reward += pickup.value * Gauss(place.x - landingX, kPickupWidth) *
                  (1 - arrival / (1.5f * tuning_.pickupHorizon));
    }
    return kPickup * reward;
}

Vector2 AutopilotBrain::Clamp(Vector2 place) const {
    return {std::clamp(place.x, tuning_.minX, tuning_.maxX), std::clamp(place.y, tuning_.minY, tuning_.maxY)};
}

}  // namespace henstorm
