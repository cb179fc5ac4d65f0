/*
 * Passes the engine's frame-end, pause and quit callbacks on to the settings store, ignoring the
 * resume half of the pause callback, and finds a world's store.
 */
#include "platform/store/SettingsModule.h"

#include "platform/engine/World.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

// A world without this module gives nullptr, so callers have to check the result.
SettingsStore* SettingsModule::Of(const World& world) {
    const auto* module = world.GetModule<SettingsModule>();
    return module ? &module->store() : nullptr;
}

void SettingsModule::EndOfFrame(World&) { store_.EndOfFrame(); }
void SettingsModule::ApplicationPause(World&, bool paused) {
    if (paused) store_.OnPause();
}
void SettingsModule::ApplicationQuit(World&) { store_.OnQuit(); }

}  // namespace henstorm
