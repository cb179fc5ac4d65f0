/*
 * Sets up a note's envelope, bringing its times and sustain level into range.
 */
#include "platform/audio/synth/Envelope.h"

#include <algorithm>

namespace henstorm {
namespace {
constexpr double kMinAttack = 0.001;
constexpr double kMinRelease = 0.003;
}  // namespace

// `hold_` and `releaseFrom_` are computed from members set before them, so the declaration order
// in the header matters.
Envelope::Envelope(float attack, float decay, float sustain, float release, float hold)
    : attack_(std::max<double>(attack, kMinAttack)),
      decay_(std::max<double>(decay, 0.0)),
      sustain_(std::clamp<double>(sustain, 0.0, 1.0)),
      release_(std::max<double>(release, kMinRelease)),
      hold_(std::max<double>(hold, attack_ + decay_)),
      releaseFrom_(GateLevel(hold_)) {}

}  // namespace henstorm
