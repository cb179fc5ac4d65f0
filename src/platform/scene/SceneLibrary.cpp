/*
 * Serves scenes by build index from a list of names read once at construction. Asking for a scene
 * parses its file into the slot with the same index, and building replays that description into a
 * world. Templates named by scenes go through one shared PrefabLibrary, so scenes using the same
 * template share its parsed file. If the list has any problem the library holds no scenes, and
 * every index is then out of range.
 */
#include "platform/scene/SceneLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/files/ContentFile.h"
#include "platform/json/JsonPreview.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneDescription.h"
#include "platform/scene/SceneParser.h"

namespace henstorm {

namespace {

// Folds only the ASCII letters A to Z; other bytes must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

SceneLibrary::SceneLibrary(std::string assetRoot)
    : sceneFolder_(assetRoot + "/scenes"), prefabs_(std::make_shared<PrefabLibrary>(assetRoot + "/prefabs")) {
    ReadBuildList();
}

// Defaulted here because the parsed slots need the complete SceneDescription to be destroyed.
SceneLibrary::~SceneLibrary() = default;

SceneLibrary* SceneLibrary::Of(const World& world) {
    return dynamic_cast<SceneLibrary*>(world.sceneSource());
}

// Names gather in a local list that becomes the member only if no error was found, so a partly
// valid list is never used.
void SceneLibrary::ReadBuildList() {
    // A game has a few dozen scenes; the cap keeps the duplicate check below cheap.
    constexpr std::size_t kMaxScenes = 4096;
    const std::string path = sceneFolder_ + "/build.json";
    std::string text, problem;
    nlohmann::json list;
    std::vector<std::string> scenes;
    if (!ContentFile::Read(path, text, problem))
        buildListError_ = path + ": the build list " + problem;
    else if (!ParseJson(text, list, &problem))
        buildListError_ = path + ": " + problem;
    else if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
        buildListError_ = path + ": expected {\"scenes\": [names]}";
    else if (list["scenes"].size() > kMaxScenes)
        buildListError_ = path + ": more than " + std::to_string(kMaxScenes) + " scenes";
    else
        for (const auto& name : list["scenes"]) {
            // One name is stored per entry passed, so the size is the index of the current entry:
            // a number in third place is reported as scene 2.
            if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
                buildListError_ = path + ": scene " + std::to_string(scenes.size()) + " is not a name";
                break;
            }
            // "Main" and "main" count as the same name, because BuildIndexOf could only ever find
            // the first. The loop goes on after a duplicate, so a later problem replaces the
            // message.
            for (const std::string& earlier : scenes)
                if (SameIgnoringCase(earlier, name.get_ref<const std::string&>()))
                    buildListError_ = path + ": scene " + JsonPreview::Quoted(earlier) + " is listed twice";
            scenes.push_back(name.get<std::string>());
        }
    if (!buildListError_.empty()) {
        Log::Error(buildListError_);
        return;
    }
    scenes_ = std::move(scenes);
    // One empty slot per scene; the vector is not resized again.
    parsed_.resize(scenes_.size());
}

int SceneLibrary::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (SameIgnoringCase(scenes_[i], name)) return static_cast<int>(i);
    return -1;
}

std::string SceneLibrary::NameAt(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < sceneCount() ? scenes_[static_cast<std::size_t>(buildIndex)]
                                                        : std::string();
}

const SceneDescription* SceneLibrary::Parsed(int buildIndex, std::string& error) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        error = "scene build index " + std::to_string(buildIndex) + " is not in the build list";
        return nullptr;
    }
    auto& slot = parsed_[static_cast<std::size_t>(buildIndex)];
    // A failed parse leaves the slot empty, so the next request reads the file again.
    if (!slot)
        slot = SceneParser::ParseFile(sceneFolder_, scenes_[static_cast<std::size_t>(buildIndex)],
                                      SceneParser::FileKind::Scene, *prefabs_, error);
    return slot.get();
}

bool SceneLibrary::Check(int buildIndex, std::string& error) { return Parsed(buildIndex, error) != nullptr; }

bool SceneLibrary::Build(int buildIndex, World& world, std::string& error) {
    // The error comes from whichever step failed, parsing or building.
    const SceneDescription* scene = Parsed(buildIndex, error);
    return scene && SceneBuilder::BuildScene(*scene, world, error);
}

}  // namespace henstorm
