#include "platform/store/SettingsCommitModule.h"

#include "platform/store/SettingsStore.h"

namespace henstorm {

void SettingsCommitModule::EndOfFrame(World&) { store_.EndOfFrame(); }
void SettingsCommitModule::ApplicationPause(World&, bool paused) {
    if (paused) store_.OnPause();
}
void SettingsCommitModule::ApplicationQuit(World&) { store_.OnQuit(); }

}  // namespace henstorm
