/*
 * Turns JSON text into pool entries, all or nothing: one malformed entry empties the whole result,
 * while a pre-warm count that is too large is merely lowered. Load reads the file and passes its
 * text to Parse, which checks the outer shape and runs ReadEntry on each list item. ReadEntry just
 * describes a problem; Parse adds the source and index and logs it.
 */
#include "platform/pool/PoolConfig.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Log.h"
#include "platform/files/ContentFile.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {
namespace {

using nlohmann::json;

// Reads one list entry; false with `problem` set when it has the wrong shape. `label` prefixes warnings.
bool ReadEntry(const json& item, const std::string& label, PoolEntry& entry, std::string& problem) {
    if (!item.is_object()) {
        problem = "is not an object";
        return false;
    }
    // Walks the members instead of looking up the known ones, so a misspelt name such as "prewarn"
    // is refused rather than ignored.
    for (const auto& [key, value] : item.items()) {
        if (key == "template") {
            if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
                problem = "'template' is not a non-empty string";
                return false;
            }
            entry.templateName = value.get<std::string>();
        } else if (key == "prewarm") {
            // The parser stores every non-negative whole number as unsigned.
            if (!value.is_number_unsigned()) {
                problem = "'prewarm' is not a whole number >= 0";
                return false;
            }
            // Compared at 64 bits and narrowed after the clamp: 4294967297 cut to 32 bits first
            // would become 1 and pass the limit.
            auto count = value.get<std::uint64_t>();
            if (count > PoolConfig::kMaxPrewarm) {
                Log::Warning(label + " prewarm clamped to " + std::to_string(PoolConfig::kMaxPrewarm));
                count = PoolConfig::kMaxPrewarm;
            }
            entry.prewarm = static_cast<int>(count);
        } else {
            problem = "has an unknown member '" + key + "'";
            return false;
        }
    }
    // An empty string was refused above, so an empty name here means the member was absent.
    if (entry.templateName.empty()) {
        problem = "has no 'template'";
        return false;
    }
    return true;
}

}  // namespace

std::vector<PoolEntry> PoolConfig::Parse(std::string_view text, std::string_view origin) {
    const std::string where(origin);
    json root;
    std::string problem;
    if (!ParseJson(text, root, &problem)) {
        Log::Error(where + ": " + problem + "; no templates are pooled");
        return {};
    }
    // The order matters: indexing an array by name throws, and indexing an object by an absent
    // name would insert a null.
    if (!root.is_object() || !root.contains("reuse") || !root["reuse"].is_array()) {
        Log::Error(where + ": expected an object with a 'reuse' list; no templates are pooled");
        return {};
    }
    std::vector<PoolEntry> entries;
    const json& list = root["reuse"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string label = where + ": reuse[" + std::to_string(i) + "]";
        PoolEntry entry;
        std::string problem;
        if (!ReadEntry(list[i], label, entry, problem)) {
            Log::Error(label + " " + problem + "; no templates are pooled");
            return {};
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<PoolEntry> PoolConfig::Load(const std::filesystem::path& path) {
    std::string text, problem;
    if (!ContentFile::Read(path.string(), text, problem)) {
        Log::Error(path.string() + ": " + problem + "; no templates are pooled");
        return {};
    }
    return Parse(text, path.string());
}

}  // namespace henstorm
