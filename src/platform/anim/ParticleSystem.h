#pragma once

#include <span>
#include <vector>

#include "platform/anim/Particle.h"
#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnabledComponents.h"
#include "platform/engine/RandomGenerator.h"

namespace henstorm {

/// Emits particles from its object's position in random directions of the x/y plane and moves them
/// in game time. The particles live in a buffer of `maxParticles` made when it plays, so simulating
/// allocates nothing; emission stops while the buffer is full. It plays in cycles of `duration`
/// seconds, each starting with a burst; a system that does not loop stops emitting after one cycle
/// and stops playing once its last particle has died. Its random numbers are its own, so effects do
/// not disturb the game's seeded sequence.
class ParticleSystem : public Behaviour {
public:
    /// Seconds per emission cycle.
    float duration = 5;
    /// Starts a new cycle after each one; otherwise emission ends after one.
    bool loop = true;
    /// Starts playing whenever the object becomes active.
    bool playOnAwake = true;
    /// Particles per second while emitting.
    float emissionRate = 10;
    /// Particles emitted at the start of every cycle.
    int burstCount = 0;
    /// Seconds a particle lives.
    float startLifetime = 5;
    /// World units per second.
    float startSpeed = 5;
    /// Diameter in world units.
    float startSize = 1;
    /// Colour every particle is emitted with.
    Color startColor = Color::White();
    /// Capacity of the particle buffer; read when the system starts playing.
    int maxParticles = 1000;

    /// Starts a new cycle (with its burst) unless it is already playing.
    void Play();
    /// Stops emitting; live particles play out, then the system is stopped.
    void Stop();
    /// Removes every live particle at once (emission carries on if playing).
    void Clear();
    /// Emits up to `count` particles now, as far as the buffer allows.
    void Emit(int count);

    /// Emitting, or with live particles.
    bool isPlaying() const { return playing_; }
    /// Neither emitting nor with live particles.
    bool isStopped() const { return !playing_; }
    /// Still making new particles.
    bool isEmitting() const { return emitting_; }
    /// Live particles.
    int particleCount() const { return static_cast<int>(count_); }
    /// The live particles, for the renderer. Valid until the next simulation step.
    std::span<const Particle> particles() const { return {particles_.data(), count_}; }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    /// Seeds its random numbers.
    void Awake() override;
    /// Plays when `playOnAwake` is set; listed for the renderer while enabled.
    void OnEnable() override;
    /// Stops and clears.
    void OnDisable() override;
    /// Ages, moves and emits particles in game time.
    void Update() override;

private:
    std::vector<Particle> particles_;
    std::size_t count_ = 0;
    float time_ = 0;
    float emissionDebt_ = 0;  // particles owed by the rate, carried between frames
    bool playing_ = false;
    bool emitting_ = false;
    RandomGenerator random_;
    EnabledComponents<ParticleSystem>* list_ = nullptr;
    std::uint32_t slot_ = EnabledComponents<ParticleSystem>::kUnlisted;
};

}  // namespace henstorm
