#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/Prefab.h"

namespace henstorm {

struct SceneDescription;

/// Templates by name: built in code (`Add`) or read from `<folder>/<Name>.json` on first use and kept
/// parsed, so an instance costs no JSON work. Prefab pointers stay valid as long as the library.
/// Main thread.
class PrefabLibrary {
public:
    /// Template files are read from `folder`.
    explicit PrefabLibrary(std::string folder = HENSTORM_ASSET_DIR "/prefabs");
    ~PrefabLibrary();
    PrefabLibrary(const PrefabLibrary&) = delete;
    PrefabLibrary& operator=(const PrefabLibrary&) = delete;

    /// Where template files are read from.
    const std::string& folder() const { return folder_; }

    /// Adds a template built in code; nullptr (logged) when the name is taken.
    const Prefab* Add(Prefab prefab);
    /// The template with this name, reading its file the first time. nullptr with `error` (one line
    /// naming the file, object, component and field) when it is unknown or does not load; a failed
    /// file is not read again. Templates whose files instance each other more than `kMaxNesting` deep
    /// are refused, which keeps reading and building them from recursing without bound.
    static constexpr int kMaxNesting = 16;
    const Prefab* Load(std::string_view name, std::string* error = nullptr);
    /// Like `Load`, but a template whose file is being read right now is returned as it is (a template
    /// may name itself, or one that names it, in a field; it is complete before anyone instantiates it).
    const Prefab* Reference(std::string_view name, std::string& error);
    /// The parsed file of a template read from a file; nullptr for templates built in code.
    const SceneDescription* DescriptionOf(const Prefab& prefab) const;

private:
    enum class State { Loading, Ready, Failed };
    struct Entry;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::string folder_;
    std::unordered_map<std::string, std::unique_ptr<Entry>, Hash, std::equal_to<>> entries_;
    std::unordered_map<const Prefab*, const Entry*> byPrefab_;
    int filesBeingRead_ = 0;
};

}  // namespace henstorm
