#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneSource.h"
#include "platform/scene/PrefabLibrary.h"

namespace henstorm {

struct SceneDescription;

/// The world's scenes from an asset folder: the build list `<root>/scenes/build.json`
/// (`{"scenes": ["Main", ...]}`), scene files `<root>/scenes/<Name>.json` read and kept parsed on first
/// load, and templates from `<root>/prefabs`. Main thread.
class SceneLibrary : public SceneSource {
public:
    /// Reads the build list now; when it does not load there are no scenes and `buildListError` says why.
    explicit SceneLibrary(std::string assetRoot = HENSTORM_ASSET_DIR);
    ~SceneLibrary() override;

    /// The scene library the world reads from, or nullptr when it has another source.
    static SceneLibrary* Of(const World& world);

    /// SceneSource: the build list and building a scene (parsed on first use).
    int BuildIndexOf(std::string_view name) const override;
    std::string NameAt(int buildIndex) const override;
    int sceneCount() const override { return static_cast<int>(scenes_.size()); }
    bool Prepare(int buildIndex, std::string& error) override { return Check(buildIndex, error); }
    bool Build(int buildIndex, World& world, std::string& error) override;

    /// Parses a scene (once) without building it, e.g. to check every scene at start-up. false with `error`.
    bool Check(int buildIndex, std::string& error);

    /// Empty when the build list loaded.
    const std::string& buildListError() const { return buildListError_; }
    /// The templates scenes instantiate; shared so pools and spawners can keep them past this library.
    const std::shared_ptr<PrefabLibrary>& prefabs() const { return prefabs_; }

private:
    void ReadBuildList();
    const SceneDescription* Parsed(int buildIndex, std::string& error);

    std::string sceneFolder_;
    std::shared_ptr<PrefabLibrary> prefabs_;
    std::vector<std::string> scenes_;
    std::vector<std::unique_ptr<SceneDescription>> parsed_;  // by build index, filled on first load
    std::string buildListError_;
};

}  // namespace henstorm
