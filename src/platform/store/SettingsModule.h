#pragma once

#include "platform/engine/EngineModule.h"

namespace henstorm {

class SettingsStore;

/// Hooks a settings store into the frame: commits at the end of any frame that wrote something, and
/// when the application pauses or quits. The store is not owned and must outlive the module.
class SettingsCommitModule : public EngineModule {
public:
    explicit SettingsCommitModule(SettingsStore& store) : store_(store) {}
    void EndOfFrame(World&) override;
    void ApplicationPause(World&, bool paused) override;
    void ApplicationQuit(World&) override;

private:
    SettingsStore& store_;
};

}  // namespace henstorm
