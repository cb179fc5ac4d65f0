/*
 * Makes one temporary folder per purpose on first request, remembers it in a static map, and
 * removes them all when that map is destroyed at normal process exit.
 */
#include "fuzz/FuzzFolder.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <system_error>

namespace henstorm::fuzz {
namespace {

struct Folders {
    ~Folders() {
        std::error_code ignored;
        // The error code overload keeps a failed removal from throwing out of the destructor.
        for (const auto& [purpose, folder] : made) std::filesystem::remove_all(folder, ignored);
    }
    std::map<std::string, std::filesystem::path, std::less<>> made;
};

}  // namespace

const std::filesystem::path& FuzzFolder::Get(std::string_view purpose) {
    static Folders folders;
    auto found = folders.made.find(purpose);
    if (found == folders.made.end()) {
        // The process id keeps runs going on at the same time out of each other's files.
        const auto folder = std::filesystem::temp_directory_path() /
                            ("henstorm-fuzz-" + std::string(purpose) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        found = folders.made.emplace(std::string(purpose), folder).first;
    }
    // Map nodes stay put when others are added, so this reference holds until exit.
    return found->second;
}

void FuzzFolder::Write(const std::filesystem::path& folder, std::string_view name, std::string_view bytes) {
    // The temporary stream closes at the end of the statement, so a reader called next finds the
    // bytes on disk.
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

}  // namespace henstorm::fuzz
