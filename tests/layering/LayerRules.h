#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace henstorm::test {

/// The include rules of src/layering.txt (its header says how they read) and the check of a source tree
/// against them.
class LayerRules {
public:
    /// Reads the rules text; false with `error` (naming the line) when a line does not read.
    bool Parse(std::string_view text, std::string& error);

    /// Whether a file at `file` (relative to src/, with '/') may include `include` (as written between the
    /// quotes, or with its angle brackets).
    bool Allows(std::string_view file, std::string_view include) const;

private:
    struct Entry {
        std::string folder;  // "*" for every file
        std::string prefix;
        bool allowed = true;
    };
    std::vector<Entry> entries_;
};

/// One include that the rules refuse.
struct LayerViolation {
    std::string file;  // relative to the scanned root
    int line = 0;
    std::string include;
};

/// Every #include of the .h and .cpp files under `root` that `rules` refuse, in file order.
std::vector<LayerViolation> FindLayerViolations(const std::filesystem::path& root, const LayerRules& rules);

}  // namespace henstorm::test
