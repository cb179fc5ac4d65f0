/*
 * Forwards each static call to the current world, where the game and the services draw from
 * separate generators, so `InitState` reseeds the game's stream alone.
 */
#include "platform/engine/Random.h"

#include "platform/engine/World.h"

namespace henstorm {

int Random::Range(int a, int b) { return World::Current().random().Range(a, b); }
float Random::Range(float a, float b) { return World::Current().random().Range(a, b); }
float Random::value() { return World::Current().random().Value(); }
int ServiceRandom::Range(int a, int b) { return World::Current().serviceRandom().Range(a, b); }

void Random::InitState(std::uint64_t seed) { World::Current().random().Seed(seed); }

}  // namespace henstorm
