/*
 * Builds a temporary asset folder that a benchmark can load like the shipped one. The constructor
 * links the shipped entries, then writes its own build list, scene and pool file, the last two
 * derived from the shipped JSON. `Crowd` does the scene rewrite: it edits the ship and the
 * formation in place, gathers copies of paths, spawners and guns in a side list, and appends them
 * at the end. Copied paths and copied spawners find each other only through the ids `CopyId`
 * makes. The destructor deletes the folder, so the object has to outlive whatever reads from it.
 */
#include "CrowdedLevel.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace henstorm::bench {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// How far aside the copies of a path fly: on a ring around it, so the crowd spreads without leaving
// the field.
constexpr float kCopyRadius = 0.3f;
// Copies of a spawner release a frame before it, so its last enemy is still the wave's last.
constexpr float kCopyLead = 0.02f;
constexpr const char* kGuns[] = {"GunShotStype1", "GunShotStype2", "GunShotStype3"};
constexpr const char* kWaypointLists[] = {"waypoints",  "waypoints2", "waypoints3", "waypoints4",
                                          "waypoints5", "waypoints6", "waypoints7"};

// Copy 2 of "path.3" is "path.3~2". Ids, parents and waypoint refs must all go through here, or a
// copy would point at an object that does not exist.
std::string CopyId(const std::string& id, int copy) { return id + "~" + std::to_string(copy); }

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Finds the first component of the type, or null. The pointer leads into `object`, so it dangles
// once the components array is changed.
json* Component(json& object, const char* type) {
    if (!object.contains("components")) return nullptr;
    for (json& component : object["components"])
        if (component.value("type", "") == type) return &component;
    return nullptr;
}

// A path is a container "path.N" under "paths" with its points "path.N.M" under it.
void CopyPath(const json& object, int copy, int copies, std::vector<json>& out) {
    json copied = object;
    copied["id"] = CopyId(object["id"], copy);
    const std::string parent = object.value("parent", "");
    if (parent == "paths") {
        // The copies divide a full turn evenly. With factor 10 there are 9 copies, 40 degrees
        // apart: copy 1 sits near (0.23, 0.19) and copy 9 at (0.3, 0).
        const float angle = 6.2831853f * static_cast<float>(copy) / static_cast<float>(copies);
        copied["transform"]["position"] = {kCopyRadius * std::cos(angle), kCopyRadius * std::sin(angle), 0};
    } else {
        // A point keeps its own transform and only changes parent: "path.3.1~2" goes under
        // "path.3~2", so the ring offset of the container carries it along.
        copied["parent"] = CopyId(parent, copy);
    }
    out.push_back(std::move(copied));
}

void CopySpawner(const json& object, int copy, std::vector<json>& out) {
    json copied = object;
    copied["id"] = CopyId(object["id"], copy);
    // Dereferenced unchecked: `Crowd` calls this only for objects that have a SpawnChicken.
    json& spawner = *Component(copied, "SpawnChicken");
    spawner["lastSpawnChicken"] = false;
    // A start of 2.0 becomes 1.98. A start below the lead is held at 0 instead of turning
    // negative.
    spawner["timeBeginWaves"] = std::max(0.0f, spawner.value("timeBeginWaves", 0.0f) - kCopyLead);
    // Indexing a list the spawner lacks inserts a null, over which the inner loop runs zero times.
    // Refs get the same copy number as the spawner, so copy 2 flies the second copy of each path.
    for (const char* list : kWaypointLists)
        for (json& point : spawner[list]) point["ref"] = CopyId(point["ref"], copy);
    out.push_back(std::move(copied));
}

// A copy of a gun rides as a child of the gun, so it is mounted and unmounted with it.
void CopyGun(const json& object, const json& gun, int copy, int factor, std::vector<json>& out) {
    json copied = {{"id", CopyId(object["id"], copy)}, {"name", object["name"]}, {"parent", object["id"]}};
    json component = gun;
    // Staggers the copies over one firing interval: with a `fireRate` of 0.5 and factor 10, copy 3
    // starts at -0.15 and copy 9 at -0.45.
    component["lastShotTime"] =
        -gun.value("fireRate", 0.0f) * static_cast<float>(copy) / static_cast<float>(factor);
    // `json::array` states the wrapping outright; a braced list with a single json value can be
    // taken as a plain copy of that value.
    copied["components"] = json::array({component});
    out.push_back(std::move(copied));
}

json Crowd(const json& scene, int factor, int gunLevel) {
    json crowded = scene;
    // Kept apart until the loop ends: appending to "objects" while iterating would invalidate the
    // iterators and could feed copies back in to be copied again.
    std::vector<json> copies;
    for (json& object : crowded["objects"]) {
        const std::string id = object.value("id", "");
        if (json* ship = Component(object, "Player")) {
            (*ship)["valuegun"] = gunLevel;
            // The erase shifts the array's elements, so `ship` must not be used after it; the gun
            // level is therefore set first.
            auto& components = object["components"];
            components.erase(
                std::remove_if(components.begin(), components.end(),
                               [](const json& c) { return c.value("type", "") == "CircleCollider2D"; }),
                components.end());
        }
        if (json* house = Component(object, "RandomBulletEnemy"))
            (*house)["timeSpawnBullet"] = house->value("timeSpawnBullet", 0.0f) / static_cast<float>(factor);
        // Runs factor - 1 times, since the original counts as one; with factor 1 nothing is
        // copied. The dot in "path." keeps the "paths" container itself from matching.
        for (int copy = 1; copy < factor; ++copy) {
            if (StartsWith(id, "path.")) CopyPath(object, copy, factor - 1, copies);
            if (Component(object, "SpawnChicken")) CopySpawner(object, copy, copies);
            for (const char* type : kGuns)
                if (const json* gun = Component(object, type)) CopyGun(object, *gun, copy, factor, copies);
        }
    }
    for (json& copy : copies) crowded["objects"].push_back(std::move(copy));
    return crowded;
}

// Parsing without exceptions yields a discarded value for bad JSON and for a file that did not
// open, so one check reports both, with the path.
json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded()) throw std::runtime_error("cannot read " + path.string());
    return document;
}

void WriteJson(const fs::path& path, const json& document) {
    std::ofstream out(path);
    out << document.dump();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

CrowdedLevel::CrowdedLevel(const std::string& scene, int factor, int gunLevel) {
    // `mkdtemp` replaces the X's in place, so it needs a mutable buffer, and `root_` can take the
    // name only afterwards.
    std::string pattern = (fs::temp_directory_path() / "henstorm-crowd-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the crowded level");
    root_ = pattern;
    const fs::path shipped(HENSTORM_ASSET_DIR), root(root_);
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        const fs::path name = entry.path().filename();
        // The two skipped names are written below as real files; through a link, those writes
        // would land in the shipped assets.
        if (name != "scenes" && name != "pool.json") fs::create_symlink(entry.path(), root / name);
    }
    fs::create_directory(root / "scenes");
    WriteJson(root / "scenes" / "build.json", {{"scenes", {scene}}});
    WriteJson(root / "scenes" / (scene + ".json"),
              Crowd(ReadJson(shipped / "scenes" / (scene + ".json")), factor, gunLevel));
    json pool = ReadJson(shipped / "pool.json");
    // A prewarm of 20 becomes 200 at factor 10; an entry without one gets 0.
    for (json& entry : pool["reuse"]) entry["prewarm"] = entry.value("prewarm", 0) * factor;
    WriteJson(root / "pool.json", pool);
}

CrowdedLevel::~CrowdedLevel() {
    std::error_code ignored;
    // `remove_all` deletes the links, not what they point to, so the shipped assets stay. The
    // error-code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, ignored);
}

}  // namespace henstorm::bench
