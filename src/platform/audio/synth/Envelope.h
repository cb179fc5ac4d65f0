#pragma once

namespace henstorm {

/// Attack-decay-sustain-release loudness contour of one note, in seconds. The gate is held for `hold`
/// seconds but at least through the attack and decay, so a zero hold makes a plain percussive hit; the
/// release starts from wherever the contour is then.
class Envelope {
public:
    /// Very short attacks and releases are lengthened to a few milliseconds to keep edges click-free.
    Envelope(float attack, float decay, float sustain, float release, float hold);

    /// Loudness in [0, 1] at `seconds` after the note starts; 0 from `Length()` on. Inline: runs per sample.
    float Level(double seconds) const {
        if (seconds < 0.0) return 0.0f;
        if (seconds < hold_) return GateLevel(seconds);
        return static_cast<float>(releaseFrom_ * Fall((seconds - hold_) / release_));
    }
    /// Seconds the gate is actually held (never less than attack plus decay).
    double Hold() const { return hold_; }
    /// Seconds until the release has ended.
    double Length() const { return hold_ + release_; }

private:
    // Fast at first, gentle at the end: close to an exponential fall but reaching zero exactly.
    static double Fall(double fraction) {
        const double rest = fraction >= 1.0 ? 0.0 : 1.0 - fraction;
        return rest * rest * rest;
    }
    float GateLevel(double seconds) const {
        if (seconds < attack_) return static_cast<float>(seconds / attack_);
        const double intoDecay = seconds - attack_;
        if (intoDecay >= decay_) return static_cast<float>(sustain_);
        return static_cast<float>(sustain_ + (1.0 - sustain_) * Fall(intoDecay / decay_));
    }

    double attack_, decay_, sustain_, release_, hold_;
    float releaseFrom_;
};

}  // namespace henstorm
