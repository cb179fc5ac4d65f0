/*
 * Picks and creates the folder for saves, and tells whether a path leads to one of the saves in
 * it. IsSaveFile first compares resolved paths and names, which works for files that do not exist
 * yet, then compares file identity against each save in the folder.
 */
#include "app/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/store/DataFolderLock.h"

namespace henstorm {
namespace {

namespace fs = std::filesystem;

// Matches by pattern: "settings.db", "settings.db-wal" and "settings.db.old" all count,
// "notes.txt" does not.
bool IsSaveName(const std::string& name) {
    return name == DataFolderLock::kFileName || name.ends_with(".db") || name.find(".db-") != name.npos ||
           name.find(".db.") != name.npos;
}

}  // namespace

bool ResolveDataFolder(const std::string& requested, std::string& folder, std::string& error) {
    fs::path path;
    if (!requested.empty()) {
        path = requested;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        path = fs::path(xdg) / "henstorm";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        path = fs::path(home) / ".local" / "share" / "henstorm";
    } else {
        path = fs::current_path() / "henstorm-data";
    }
    std::error_code ec;
    // The error is not read, because the directory test below decides: it also catches a plain
    // file standing at that path.
    fs::create_directories(path, ec);
    if (!fs::is_directory(path, ec)) {
        error = "cannot use data folder '" + path.string() + "'";
        return false;
    }
    folder = path.string();
    return true;
}

std::string SettingsFileIn(const std::string& folder) { return (fs::path(folder) / "settings.db").string(); }

bool IsSaveFile(const std::string& folder, const std::string& path) {
    std::error_code ec;
    // Resolves links and ".." in the part that exists and accepts a missing rest.
    const fs::path target = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path home = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    if (target.parent_path() == home && IsSaveName(target.filename().string())) return true;
    // A link elsewhere to a save is the save itself.
    if (!fs::exists(target, ec)) return false;
    // If the folder cannot be opened, `ec` is set and the loop has no entries.
    for (const fs::directory_entry& entry : fs::directory_iterator(home, ec)) {
        std::error_code unequal;
        if (IsSaveName(entry.path().filename().string()) && fs::equivalent(entry.path(), target, unequal))
            return true;
    }
    return false;
}

}  // namespace henstorm
