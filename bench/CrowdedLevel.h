#pragma once

#include <string>

namespace henstorm::bench {

/// A shipped play scene rewritten with `factor` times its enemies and bullets, in an asset folder of its
/// own (the other assets are links to the shipped ones). Each spawner gets `factor` - 1 copies that fly
/// copies of its paths a little aside, each gun gets copies firing between its shots, the formation
/// drops its eggs `factor` times as often, and the pool keeps `factor` times as many instances ready. The
/// ship has no collider, so nothing hits it or is picked up by it: every run lasts, at the gun level
/// `gunLevel`. With `factor` 1 the scene is the level itself, with the same untouchable ship.
class CrowdedLevel {
public:
    CrowdedLevel(const std::string& scene, int factor, int gunLevel);
    ~CrowdedLevel();
    CrowdedLevel(const CrowdedLevel&) = delete;
    CrowdedLevel& operator=(const CrowdedLevel&) = delete;

    /// The asset folder holding the scene (by its own name) as build index 0.
    const std::string& assetRoot() const { return root_; }

private:
    std::string root_;
};

}  // namespace henstorm::bench
