#pragma once

namespace henstorm {

class SettingsStore;
class World;

/// Tells the player once, with the system toast, when their progress stops reaching the disk (the store
/// keeps retrying; a later failure after a successful save tells them again).
class SaveFailureToast {
public:
    static constexpr const char* kMessage = "Your progress could not be saved. Retrying...";

    /// Shows the toast of `world`'s SDKs whenever `store` starts failing to commit. Both must outlive the
    /// listener: call `Remove` before the world goes.
    static void Install(SettingsStore& store, World& world);
    static void Remove(SettingsStore& store);
};

}  // namespace henstorm
