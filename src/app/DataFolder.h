#pragma once

#include <string>

namespace henstorm {

/// The folder saves go to: `--data-dir`, else $XDG_DATA_HOME/henstorm, else ~/.local/share/henstorm.
/// Created if missing; false with `error` when it cannot be.
bool ResolveDataFolder(const std::string& requested, std::string& folder, std::string& error);

}  // namespace henstorm
