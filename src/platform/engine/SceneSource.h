#pragma once

#include <string>
#include <string_view>

namespace henstorm {

class World;

/// Where the world's scenes come from: the build list and a way to build a scene's objects.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    /// Build index of a scene, names compared without regard to case; -1 when unknown.
    virtual int BuildIndexOf(std::string_view name) const = 0;
    /// Name of the scene at a build index; empty when out of range.
    virtual std::string NameAt(int buildIndex) const = 0;
    virtual int sceneCount() const = 0;
    /// Reads and checks a scene without building it, so a load that would fail keeps the current scene.
    virtual bool Prepare(int /*buildIndex*/, std::string& /*error*/) { return true; }
    /// Builds the scene's objects into `world`. On failure nothing is created and `error` says why.
    virtual bool Build(int buildIndex, World& world, std::string& error) = 0;
};

}  // namespace henstorm
