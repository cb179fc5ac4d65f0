/*
 * Simulates particles in a fixed buffer whose first `count_` entries are the live ones. `Play`
 * sizes the buffer and opens a cycle, `Update` ages and moves the live particles before it emits
 * more, and `Emit` appends until the buffer is full. `emitting_` and `playing_` are separate so
 * that live particles can play out after emission has ended.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void ParticleSystem::Awake() {
    // Reproducible in a seeded run, different between systems, and apart from the game's draws.
    random_.Seed(gameObject().world().NextSceneSeed());
}

void ParticleSystem::OnEnable() {
    // Kept so that `OnDisable` takes the system out of the same list, using the slot filled in
    // here.
    list_ = &EnabledComponents<ParticleSystem>::Of(gameObject().world());
    list_->Add(*this, slot_);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    list_->Remove(slot_);
    // `Stop` alone would leave the system playing while particles live, and `Clear` alone would
    // leave it emitting.
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (playing_) return;
    const std::size_t capacity = maxParticles > 0 ? static_cast<std::size_t>(maxParticles) : 0;
    if (particles_.size() != capacity) {
        particles_.resize(capacity);
        // `Emit` can add particles while the system is not playing, so some may be live when the
        // buffer shrinks.
        count_ = std::min(count_, capacity);
    }
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    emissionDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    emitting_ = false;
    if (count_ == 0) playing_ = false;
}

void ParticleSystem::Clear() {
    count_ = 0;
    if (!emitting_) playing_ = false;
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    // A negative count emits nothing, and so does a call before the first `Play`, when the buffer
    // is still empty.
    for (int i = 0; i < count && count_ < particles_.size(); ++i) {
        const float angle = random_.Range(0.0f, 2 * std::numbers::pi_v<float>);
        Particle& p = particles_[count_++];
        p.position = origin;
        // The direction has length 1, so every particle starts at exactly `startSpeed`.
        p.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * startSpeed;
        p.age = 0;
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
    }
}

void ParticleSystem::Update() {
    if (!playing_) return;
    const float dt = Time::deltaTime();
    for (std::size_t i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // `i` stays put, because the particle swapped in has not been aged or moved this
            // frame.
            p = particles_[--count_];  // order does not matter: swap the last one in
            continue;
        }
        p.position += p.velocity * dt;
        ++i;
    }
    if (emitting_) {
        time_ += dt;
        // At a rate of 10 and frames of 0.016 s the debt grows by 0.16; the seventh frame brings
        // it to 1.12, which emits one particle and carries 0.12 over.
        emissionDebt_ += std::max(emissionRate, 0.0f) * dt;
        const float whole = std::floor(emissionDebt_);
        // The whole part is paid off even if the buffer is full, so particles that found no room
        // are dropped and do not pile up for later.
        emissionDebt_ -= whole;
        Emit(static_cast<int>(whole));
        if (time_ >= duration) {
            if (!loop) {
                emitting_ = false;
            } else if (duration > 0) {
                // Keeps the overshoot so cycles do not drift: 5.02 s in a 5 s cycle continues at
                // 0.02. The check for a positive duration avoids `fmod` by zero, which gives NaN.
                time_ = std::fmod(time_, duration);
                Emit(burstCount);
            }
        }
    }
    // Checked last, after both the deaths and the end of emission in this frame are known.
    if (!emitting_ && count_ == 0) playing_ = false;
}

HENSTORM_REGISTER_COMPONENT(ParticleSystem, [](ComponentDeclaration<ParticleSystem>& d) {
    d.Field("duration", &ParticleSystem::duration);
    d.Field("loop", &ParticleSystem::loop);
    d.Field("playOnAwake", &ParticleSystem::playOnAwake);
    d.Field("emissionRate", &ParticleSystem::emissionRate);
    d.Field("burstCount", &ParticleSystem::burstCount);
    d.Field("startLifetime", &ParticleSystem::startLifetime);
    d.Field("startSpeed", &ParticleSystem::startSpeed);
    d.Field("startSize", &ParticleSystem::startSize);
    d.Field("startColor", &ParticleSystem::startColor);
    d.Field("maxParticles", &ParticleSystem::maxParticles);
    d.Method("Play", &ParticleSystem::Play);
    d.Method("Stop", &ParticleSystem::Stop);
    d.Method("Clear", &ParticleSystem::Clear);
});

}  // namespace henstorm
