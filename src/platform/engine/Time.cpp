/*
 * Reads the current world's clock afresh on each call, so nothing is cached across worlds. Some
 * clock values are narrowed to float for the game, while routine waits compare against the clock
 * itself.
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

namespace henstorm {
namespace {
const Clock& C() { return World::Current().clock(); }
}  // namespace

float Time::deltaTime() { return C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtimeSinceStartup); }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
float Time::timeScale() { return C().timeScale; }
// A negative scale would make game time run backwards.
void Time::SetTimeScale(float scale) { World::Current().clock().timeScale = scale < 0 ? 0 : scale; }
unsigned long long Time::frameCount() { return C().frameCount; }

}  // namespace henstorm
