#pragma once

#include "platform/engine/EngineModule.h"

namespace henstorm {

class SettingsStore;

/// The world's settings store, reached like its pool and physics: game code asks
/// `SettingsStore::Current()`, which is the store of the current world's module. Commits at the end of
/// any frame that wrote something, and when the application pauses or quits. The store is not owned and
/// must outlive the module.
class SettingsModule : public EngineModule {
public:
    explicit SettingsModule(SettingsStore& store) : store_(store) {}

    SettingsStore& store() const { return store_; }
    /// The store of `world`'s module, or nullptr when it has none.
    static SettingsStore* Of(const World& world);

    void EndOfFrame(World&) override;
    void ApplicationPause(World&, bool paused) override;
    void ApplicationQuit(World&) override;

private:
    SettingsStore& store_;
};

}  // namespace henstorm
