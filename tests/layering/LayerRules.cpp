/*
 * Reads include rules into a flat list of entries, answers whether one file may include one
 * header, and collects the refused includes of a source tree. Parse has to succeed before Allows
 * is asked, since with an empty list every include is refused. FindLayerViolations turns each path
 * into one relative to the root, the form the rule folders are written in, and puts each include
 * it finds to Allows.
 */
#include "layering/LayerRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace henstorm::test {
namespace {

// The slash right after the folder name is required, so "game" holds "game/Ship.cpp" but not
// "gameplay/Ship.cpp". A file directly in the root is held by "*" alone.
bool Holds(std::string_view folder, std::string_view file) {
    return folder == "*" ||
           (file.size() > folder.size() && file.starts_with(folder) && file[folder.size()] == '/');
}

// "*" ranks -1, below a top-level folder with its 0 slashes, so a named folder beats it in a tie.
int Depth(std::string_view folder) {
    return folder == "*" ? -1 : static_cast<int>(std::count(folder.begin(), folder.end(), '/'));
}

}  // namespace

bool LayerRules::Parse(std::string_view text, std::string& error) {
    entries_.clear();
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string folder;
        if (!(words >> folder)) continue;
        bool any = false;
        for (std::string prefix; words >> prefix; any = true) {
            const bool forbidden = prefix.starts_with('!');
            if (forbidden) prefix.erase(0, 1);
            if (prefix.empty()) {
                error = "line " + std::to_string(number) + ": a lone '!'";
                return false;
            }
            entries_.push_back({folder, prefix, !forbidden});
        }
        if (!any) {
            error = "line " + std::to_string(number) + ": folder '" + folder + "' names no include prefix";
            return false;
        }
    }
    return true;
}

bool LayerRules::Allows(std::string_view file, std::string_view include) const {
    const Entry* best = nullptr;
    for (const Entry& entry : entries_) {
        if (!Holds(entry.folder, file) || !include.starts_with(entry.prefix)) continue;
        // For "platform/scene/Loader.cpp" including "platform/render/Sprite.h", "!platform/render"
        // (15 characters) beats "platform" (8). On a full tie the earlier entry stays.
        if (!best || entry.prefix.size() > best->prefix.size() ||
            (entry.prefix.size() == best->prefix.size() && Depth(entry.folder) > Depth(best->folder)))
            best = &entry;
    }
    return best && best->allowed;
}

std::vector<LayerViolation> FindLayerViolations(const std::filesystem::path& root, const LayerRules& rules) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*(<[^>]*>|"[^"]*"))");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    std::vector<LayerViolation> violations;
    for (const auto& path : files) {
        const std::string file = path.lexically_relative(root).generic_string();
        std::ifstream in(path);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, kInclude)) continue;
            std::string include = match[1];
            // Angle brackets stay on, so that a prefix such as "<SDL" can match.
            if (include.front() == '"') include = include.substr(1, include.size() - 2);
            if (!rules.Allows(file, include)) violations.push_back({file, number, include});
        }
    }
    return violations;
}

}  // namespace henstorm::test
