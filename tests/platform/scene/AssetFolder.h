#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace henstorm::test {

/// A fresh asset root under the system temp folder, removed with the object.
class AssetFolder {
public:
    AssetFolder() {
        std::random_device seed;
        root_ = std::filesystem::temp_directory_path() / ("henstorm-assets-" + std::to_string(seed()));
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "prefabs");
    }
    ~AssetFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    std::string root() const { return root_.string(); }
    /// Writes `text` to `<root>/<relative>`.
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(root_ / relative, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::filesystem::path root_;
};

}  // namespace henstorm::test
