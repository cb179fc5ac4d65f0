#include "app/AutopilotBrain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace henstorm {
namespace {

// Weights of the cost terms; the danger of touching anything outweighs all the rest together.
constexpr float kCollision = 1000.0f;
// A touch sooner than this is imminent: no later decision can fly round it. It weighs this much
// more (in collisions), so a way that meets one threat at once is not taken to spare a place that
// several threats reach later, while there is time to dodge them (Level20's fans pinned the ship to
// the bottom that way).
constexpr float kImminent = 0.3f;
constexpr float kImminentExtra = 3.0f;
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
// Targets this far above a place are in front of its guns.
constexpr float kAbove = 0.3f;
// A diver falling faster than this, and no higher than this above the ship, may turn back up; it
// climbs no faster than the fastest flock.
constexpr float kDiving = 0.5f;
constexpr float kTurnBackHeight = 2.5f;
constexpr float kClimbSpeed = 5.0f;
// Pieces of the horizon over which a homing bullet is chased, and the steps its chase is followed
// in while the ship flies (the ship covers half a unit in one).
constexpr int kChasedPieces = 2;
constexpr float kChaseStep = 0.06f;
// How long a ship that has just stopped takes to set off again (a decision or two).
constexpr float kSetOff = 0.15f;
// Steps of the places tried around the ship, finer than the grid's: a gap in a boss's fan can be
// narrower than the grid's spacing and still let the ship through.
constexpr float kNudgeX = 0.08f;
constexpr float kNudgeY = 0.12f;
// Rounding room for the test that skips threats far from the ship's way.
constexpr float kClearSlack = 1e-3f;

// A bell curve of the given width: e^(-r²), r = d / width, taken as (1 - r²/8)^8, which is within a
// few hundredths of it and zero from about three widths out, at a fraction of an exp's cost (it is
// weighed for every target and pickup at every place).
float Bell(float d, float width) {
    const float r2 = d * d / (width * width);
    if (r2 >= 8.0f) return 0;
    float bell = 1 - r2 / 8;
    bell *= bell;
    bell *= bell;
    return bell * bell;
}

// Whether a threat whose place relative to the ship goes from `start` to `end` over a straight piece
// stays `clear` or more off the ship along one axis the whole piece: then it has nothing to weigh.
inline bool KeptOff(Vector2 start, Vector2 end, float clear) {
    return std::min(start.x, end.x) >= clear || std::max(start.x, end.x) <= -clear ||
           std::min(start.y, end.y) >= clear || std::max(start.y, end.y) <= -clear;
}

Vector2 PlaceAt(const SeenObject& threat, float t) {
    return threat.position + threat.velocity * t + threat.acceleration * (0.5f * t * t);
}

// The index range [first, end) of the ascending `values` v whose span from `from` to v meets
// [low, high]: those past the box when `from` is short of it, or all when `from` is inside.
std::pair<std::size_t, std::size_t> Span(const std::vector<float>& values, float from, float low,
                                         float high) {
    if (from < low)
        return {
            static_cast<std::size_t>(std::lower_bound(values.begin(), values.end(), low) - values.begin()),
            values.size()};
    if (from > high)
        return {0, static_cast<std::size_t>(std::upper_bound(values.begin(), values.end(), high) -
                                            values.begin())};
    return {0, values.size()};
}

}  // namespace

void AutopilotView::Clear() {
    threats.clear();
    targets.clear();
    pickups.clear();
}

AutopilotBrain::Box AutopilotBrain::Box::Around(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

AutopilotBrain::Box AutopilotBrain::Box::Widened(float byX, float byY) const {
    return {minX - byX, minY - byY, maxX + byX, maxY + byY};
}

AutopilotBrain::Box AutopilotBrain::Box::Joined(const Box& o) const {
    return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX), std::max(maxY, o.maxY)};
}

bool AutopilotBrain::Box::Overlaps(const Box& o) const {
    return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
}

bool AutopilotBrain::Box::StrictlyContains(Vector2 p) const {
    return minX < p.x && p.x < maxX && minY < p.y && p.y < maxY;
}

AutopilotBrain::AutopilotBrain(PilotTuning tuning) : tuning_(tuning) {
    for (int i = 0; i <= kPieces; ++i) times_[i] = tuning_.horizon * static_cast<float>(i) / kPieces;
    for (float x = tuning_.minX; x <= tuning_.maxX + 1e-3f; x += tuning_.gridStepX) gridX_.push_back(x);
    for (float y = tuning_.minY; y <= tuning_.maxY + 1e-3f; y += tuning_.gridStepY) gridY_.push_back(y);
    gridRows_.resize(gridY_.size());
    for (float y : gridY_)
        for (float x : gridX_) candidates_.push_back({x, y});
}

Vector2 AutopilotBrain::Decide(const AutopilotView& view) {
    SelectNearThreats(view);
    focusX_ = FocusX(view);
    AddCandidates(view);
    WeighDangers(view.ship);
    for (RowRewards& row : gridRows_) row.ready = false;
    otherRowsUsed_ = 0;
    // A place earns at most this much for lining up and pickups; one whose other terms already cost
    // more than the best so far by that much cannot win, and its rewards are not weighed.
    float mostReward = kAim * kAimCap;
    for (const SeenObject& pickup : view.pickups) mostReward += kPickup * pickup.value;
    Vector2 best = Clamp(view.ship);
    float bestCost = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const float unrewarded = UnrewardedCost(view, i);
        if (unrewarded - mostReward >= bestCost) continue;
        const RowRewards& row = RowOf(view, i);
        const float cost = unrewarded - AimReward(row, candidates_[i]) - PickupReward(row, candidates_[i]);
        if (cost < bestCost) {
            bestCost = cost;
            best = candidates_[i];
        }
    }
    return best;
}

float AutopilotBrain::UnrewardedCost(const AutopilotView& view, std::size_t index) const {
    const Vector2 place = candidates_[index];
    const float dy = place.y - tuning_.preferredY;
    return dangers_[index] + kPull * std::fabs(place.x - focusX_) + kLow * dy * dy +
           kMove * Vector2::Distance(place, view.ship);
}

void AutopilotBrain::SelectNearThreats(const AutopilotView& view) {
    AddTurnBacks(view);
    // Every way the ship can take lies between the ship and the field it keeps to.
    const Box field =
        Box{tuning_.minX, tuning_.minY, tuning_.maxX, tuning_.maxY}.Joined(Box::Around(view.ship, view.ship));
    // The danger test follows each piece of the flight on its chord, and the threat's place when the
    // ship stops on the curve; the curve strays from its chord by at most |a| h² / 8 over a piece h.
    const float piece = tuning_.horizon / kPieces;
    tracks_.clear();
    auto consider = [&](const SeenObject& threat) {
        Track track;
        track.threat = &threat;
        const float clear = tuning_.shipRadius + threat.radius + tuning_.margin + kClearSlack;
        if (threat.homes) {
            // It may head anywhere the ship goes, no faster than it flies, for as long as it is chased.
            const float range = threat.velocity.Length() * piece * kChasedPieces + clear;
            track.whole = Box::Around(threat.position, threat.position).Widened(range, range);
        } else {
            for (int i = 0; i <= kPieces; ++i) {
                track.at[i] = PlaceAt(threat, times_[i]);
                const Box point = Box::Around(track.at[i], track.at[i]);
                track.whole = i == 0 ? point : track.whole.Joined(point);
            }
            const float touching = tuning_.shipRadius + threat.radius + tuning_.margin;
            for (int i = 0; i < kPieces; ++i)
                track.near[i] = Box::Around(track.at[i], track.at[i + 1]).Widened(touching, touching);
            track.whole = track.whole.Widened(clear + std::fabs(threat.acceleration.x) * piece * piece / 8,
                                              clear + std::fabs(threat.acceleration.y) * piece * piece / 8);
        }
        if (track.whole.Overlaps(field)) tracks_.push_back(track);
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
    candidates_.resize(gridX_.size() * gridY_.size());  // the grid, made once, stays; the rest is new
    candidates_.push_back(Clamp(view.ship));
    for (float dx : {-2 * kNudgeX, -kNudgeX, kNudgeX, 2 * kNudgeX})
        for (float dy : {-kNudgeY, 0.0f, kNudgeY}) candidates_.push_back(Clamp(view.ship + Vector2{dx, dy}));
    candidates_.push_back(Clamp({focusX_, view.ship.y}));
    candidates_.push_back(Clamp({focusX_, tuning_.preferredY}));
    for (const SeenObject& pickup : view.pickups)
        candidates_.push_back(Clamp({pickup.position.x, view.ship.y}));
}

void AutopilotBrain::WayTo(Vector2 from, Vector2 place, Way& way) const {
    const Vector2 line = place - from;
    const float length = line.Length();
    way.from = from;
    way.arrival = std::min(length / tuning_.maxSpeed, tuning_.horizon);
    way.velocity = length > 1e-6f ? line * (tuning_.maxSpeed / length) : Vector2{};
    way.place = from + way.velocity * way.arrival;
    for (int i = 0; i <= kPieces; ++i)
        way.at[i] = times_[i] < way.arrival ? from + way.velocity * times_[i] : way.place;
    way.whole = Box::Around(way.from, way.place);
}

void AutopilotBrain::WeighDangers(Vector2 ship) {
    dangers_.assign(candidates_.size(), 0.0f);
    if (tracks_.empty()) return;  // nothing can reach the ship's ways: none needs following
    ways_.resize(candidates_.size());
    for (std::size_t i = 0; i < candidates_.size(); ++i) WayTo(ship, candidates_[i], ways_[i]);
    const std::size_t columns = gridX_.size();
    const std::size_t gridSize = columns * gridY_.size();
    for (const Track& track : tracks_) {
        // Only the grid places whose ways' boxes meet the threat's reach.
        const auto [firstColumn, endColumn] = Span(gridX_, ship.x, track.whole.minX, track.whole.maxX);
        const auto [firstRow, endRow] = Span(gridY_, ship.y, track.whole.minY, track.whole.maxY);
        for (std::size_t row = firstRow; row < endRow; ++row)
            for (std::size_t column = firstColumn; column < endColumn; ++column) {
                const std::size_t i = row * columns + column;
                dangers_[i] += Worst(track, ways_[i]);
            }
        for (std::size_t i = gridSize; i < candidates_.size(); ++i)
            if (track.whole.Overlaps(ways_[i].whole)) dangers_[i] += Worst(track, ways_[i]);
    }
}

float AutopilotBrain::Worst(const Track& track, const Way& way) const {
    const SeenObject& threat = *track.threat;
    if (threat.homes) return WorstChase(threat, way);
    // The ship flies straight to its place at full speed and waits there; the threat follows its
    // velocity and steady acceleration. Cut into pieces short enough that both move in straight
    // lines, each piece's closest approach is found exactly.
    const float reach = tuning_.shipRadius + threat.radius;
    const float clear = reach + tuning_.margin;
    float worst = 0;
    for (int i = 0; i < kPieces; ++i) {
        const float t0 = times_[i], t1 = times_[i + 1];
        // Most pieces keep the threat off the ship along an axis, which settles them here; once the
        // ship waits, that is a test of its place against the piece's box.
        if (way.arrival <= t0) {
            if (track.near[i].StrictlyContains(way.place))
                worst = std::max(
                    worst, Closest(track.at[i] - way.place, track.at[i + 1] - way.place, t0, t1, reach));
            continue;
        }
        const Vector2 start = track.at[i] - way.at[i];
        const Vector2 end = track.at[i + 1] - way.at[i + 1];
        if (way.arrival < t1) {  // the ship stops inside this piece
            const float t = way.arrival;
            const Vector2 stop = PlaceAt(threat, t) - way.place;
            if (!KeptOff(start, stop, clear)) worst = std::max(worst, Closest(start, stop, t0, t, reach));
            if (!KeptOff(stop, end, clear)) worst = std::max(worst, Closest(stop, end, t, t1, reach));
        } else if (!KeptOff(start, end, clear)) {
            worst = std::max(worst, Closest(start, end, t0, t1, reach));
        }
    }
    return worst;
}

float AutopilotBrain::WorstChase(const SeenObject& threat, const Way& way) const {
    // It steers at the ship every frame, so while the ship flies it is followed in short steps, each
    // aimed at where the ship is halfway through it; once the ship waits, it flies straight at it and
    // stops on reaching it. It is chased over the first pieces of the horizon only: the pilot
    // decides again long before, and a chase followed to the horizon catches a ship waiting
    // anywhere, which makes every place look lost alike. For the same reason a touch while the ship
    // has waited longer than it needs to set off again weighs as a near miss: it only moves the
    // ship on, where a touch on the way is a loss.
    const float speed = threat.velocity.Length();
    const float reach = tuning_.shipRadius + threat.radius;
    const float chaseEnd = times_[kChasedPieces];
    const float flightEnd = std::min(way.arrival, chaseEnd);
    float worst = 0;
    Vector2 orb = threat.position;
    Vector2 ship = way.from;
    float t = 0;
    while (t < flightEnd) {
        const float next = std::min(t + kChaseStep, flightEnd);
        const Vector2 shipNext = way.from + way.velocity * next;
        const Vector2 orbNext = Vector2::MoveTowards(orb, (ship + shipNext) * 0.5f, speed * (next - t));
        worst = std::max(worst, Closest(orb - ship, orbNext - shipNext, t, next, reach));
        orb = orbNext;
        ship = shipNext;
        t = next;
    }
    if (way.arrival > chaseEnd)  // the chase is over before the ship arrives
        return std::max(worst, Closest(orb - ship, orb - way.place, chaseEnd, way.arrival, reach));
    const float reached = speed > 0 ? t + Vector2::Distance(orb, way.place) / speed : chaseEnd;
    const float end = std::min(reached, chaseEnd);
    const float settled = std::clamp(way.arrival + kSetOff, t, end);
    const Vector2 orbSettled = Vector2::MoveTowards(orb, way.place, speed * (settled - t));
    const Vector2 orbEnd = Vector2::MoveTowards(orb, way.place, speed * (end - t));
    if (settled > t)
        worst = std::max(worst, Closest(orb - way.place, orbSettled - way.place, t, settled, reach));
    if (end > settled) {
        const Approach graze = Nearest(orbSettled - way.place, orbEnd - way.place, settled, end, reach);
        worst = std::max(worst, Penalty(std::max(graze.gap, 0.0f), graze.time));
    }
    return worst;
}

inline float AutopilotBrain::Closest(Vector2 start, Vector2 end, float from, float to, float reach) const {
    const Approach approach = Nearest(start, end, from, to, reach);
    return Penalty(approach.gap, approach.time);
}

inline AutopilotBrain::Approach AutopilotBrain::Nearest(Vector2 start, Vector2 end, float from, float to,
                                                        float reach) const {
    const float clear = reach + tuning_.margin;
    const Approach nothing{tuning_.margin, from};
    if (KeptOff(start, end, clear)) return nothing;
    const Vector2 drift = (end - start) / (to - from);
    const float speed2 = drift.SqrLength();
    const float t = speed2 > 1e-9f ? std::clamp(-Vector2::Dot(start, drift) / speed2, 0.0f, to - from) : 0;
    const Vector2 nearest = start + drift * t;
    if (nearest.SqrLength() >= clear * clear) return nothing;  // no nearer than the margin: no root needed
    return {nearest.Length() - reach, from + t};
}

inline float AutopilotBrain::Penalty(float gap, float time) const {
    if (gap >= tuning_.margin) return 0;
    const float soon = 1.5f - time / tuning_.horizon;  // what is close now is worse than later
    if (gap < 0) return kCollision * (soon + (time < kImminent ? kImminentExtra : 0.0f));
    const float closeness = 1 - gap / tuning_.margin;
    return kNearMiss * closeness * closeness * soon;
}

const AutopilotBrain::RowRewards& AutopilotBrain::RowOf(const AutopilotView& view, std::size_t index) {
    const std::size_t columns = gridX_.size();
    const float y = candidates_[index].y;
    if (index < columns * gridY_.size()) {
        RowRewards& row = gridRows_[index / columns];
        if (!row.ready) FillRow(view, y, row);
        return row;
    }
    // The exact places lie at a few heights only: the ship's, a nudge above or below, the preferred one.
    for (std::size_t i = 0; i < otherRowsUsed_; ++i)
        if (otherRows_[i].y == y) return otherRows_[i];
    if (otherRowsUsed_ == otherRows_.size()) otherRows_.emplace_back();
    RowRewards& row = otherRows_[otherRowsUsed_++];
    FillRow(view, y, row);
    return row;
}

void AutopilotBrain::FillRow(const AutopilotView& view, float y, RowRewards& row) const {
    row.y = y;
    row.ready = true;
    row.aims.clear();
    for (const SeenObject& target : view.targets) {
        const float height = target.position.y - y;
        if (height < kAbove) continue;
        const float flight = height / tuning_.bulletSpeed;
        row.aims.push_back({target.position.x + target.velocity.x * flight, view.spread * height});
    }
    row.pickups.clear();
    for (const SeenObject& pickup : view.pickups) {
        RowPickup seen;
        seen.position = pickup.position;
        seen.value = pickup.value;
        const float height = pickup.position.y - y;
        // Farther off in height than the nearby distance, a place is not near it whatever its x.
        seen.near = std::fabs(height) < kNearbyPickup;
        if (height >= 0) {
            const float fall = std::max(-pickup.velocity.y, kSlowestFall);
            const float arrival = height / fall;
            seen.lands = arrival <= tuning_.pickupHorizon;
            seen.landingX = pickup.position.x + pickup.velocity.x * arrival;
            seen.soonness = 1 - arrival / (1.5f * tuning_.pickupHorizon);
        }
        if (seen.near || seen.lands) row.pickups.push_back(seen);
    }
}

float AutopilotBrain::AimReward(const RowRewards& row, Vector2 place) const {
    float lined = 0;
    for (const RowAim& aim : row.aims) {
        lined += Bell(std::fabs(place.x - aim.aimX) - aim.beside, kAimWidth);
        if (lined >= kAimCap) break;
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
        // The nearer of the two places from which the innermost streams meet it.
        const float beside = view.spread * height;
        const float fromX = aimX + (view.ship.x < aimX ? -beside : beside);
        const float score = std::fabs(fromX - view.ship.x) + 0.2f * height;
        if (score < best) {
            best = score;
            x = fromX;
        }
    }
    return std::clamp(x, tuning_.minX, tuning_.maxX);
}

float AutopilotBrain::PickupReward(const RowRewards& row, Vector2 place) const {
    float reward = 0;
    for (const RowPickup& pickup : row.pickups) {
        if (pickup.near && (pickup.position - place).SqrLength() < kNearbyPickup * kNearbyPickup) {
            reward += pickup.value;
            continue;
        }
        if (!pickup.lands) continue;
        reward += pickup.value * Bell(place.x - pickup.landingX, kPickupWidth) * pickup.soonness;
    }
    return kPickup * reward;
}

Vector2 AutopilotBrain::Clamp(Vector2 place) const {
    return {std::clamp(place.x, tuning_.minX, tuning_.maxX), std::clamp(place.y, tuning_.minY, tuning_.maxY)};
}

}  // namespace henstorm
