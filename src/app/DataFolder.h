#pragma once

#include <string>

namespace henstorm {

/// The folder saves go to: `--data-dir`, else $XDG_DATA_HOME/henstorm, else ~/.local/share/henstorm.
/// Created if missing; false with `error` when it cannot be.
bool ResolveDataFolder(const std::string& requested, std::string& folder, std::string& error);

/// The settings store's file in the data folder.
std::string SettingsFileIn(const std::string& folder);

/// True when `path` names, or is another name of, one of the saves kept in `folder`: the settings store and
/// the files SQLite keeps beside it, any other SQLite file there (`*.db`), files moved aside as damaged, the
/// folder's lock. Output must never be written over one of them.
bool IsSaveFile(const std::string& folder, const std::string& path);

}  // namespace henstorm
