#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"
#include "platform/input/InputBackend.h"

namespace henstorm {

class SettingsStore;
class World;

/// What a standard world is made of; every member has a headless default.
struct StandardWorldOptions {
    /// Asset root holding scenes/, prefabs/ and pool.json.
    std::string assetRoot = HENSTORM_ASSET_DIR;
    /// Input back-end; a scripted one when null.
    std::unique_ptr<InputBackend> input;
    /// Sound output; the silent back-end when null.
    std::unique_ptr<AudioOutput> audio;
    /// The world's settings store (`SettingsStore::Current()`), committed at the end of every frame that
    /// wrote to it; not owned. None when null.
    SettingsStore* settings = nullptr;
    /// Reads pool.json and pre-warms its templates.
    bool pool = true;
};

/// Puts the engine's modules into `world` in frame order (input, UI pointer, physics, pool, tweens, audio,
/// the store's commit) and gives it the asset root's scenes. Call once, on an empty world.
void InstallStandardModules(World& world, StandardWorldOptions options = {});

}  // namespace henstorm
