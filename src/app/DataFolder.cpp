#include "app/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace henstorm {

bool ResolveDataFolder(const std::string& requested, std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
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
    fs::create_directories(path, ec);
    if (!fs::is_directory(path, ec)) {
        error = "cannot use data folder '" + path.string() + "'";
        return false;
    }
    folder = path.string();
    return true;
}

}  // namespace henstorm
