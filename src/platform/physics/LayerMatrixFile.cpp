/*
 * Turns a JSON text into the table in `Layers`: the names come first, then the pairs kept apart,
 * which are looked up among those names. Both entry points reset the table before anything can
 * fail, and it is filled only once the whole text has passed, so a bad file does not leave half
 * its layers behind. Checking stops at the first fault, whose reason goes into an error string
 * that `Load` logs with the path.
 */
#include "platform/physics/LayerMatrixFile.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/files/ContentFile.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {
namespace {

using nlohmann::json;

bool ReadNames(const json& list, std::vector<std::string>& names, std::string& error) {
    if (!list.is_array() || list.empty() || list.size() > static_cast<std::size_t>(Layers::kMaxLayers)) {
        error = "'layers' must list 1 to " + std::to_string(Layers::kMaxLayers) + " names";
        return false;
    }
    for (const json& name : list) {
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
            // Every earlier name was added, so the count is this entry's index: ["Default", 5]
            // reports layer 1.
            error = "layer " + std::to_string(names.size()) + " is not a name";
            return false;
        }
        for (const std::string& earlier : names)
            if (earlier == name.get_ref<const std::string&>()) {
                error = "layer '" + earlier + "' is listed twice";
                return false;
            }
        names.push_back(name.get<std::string>());
    }
    if (names.front() != "Default") {
        error = "layer 0 must be 'Default'";
        return false;
    }
    return true;
}

bool ReadApart(const json& list, const std::vector<std::string>& names,
               std::vector<std::pair<int, int>>& apart, std::string& error) {
    if (!list.is_array()) {
        error = "'apart' must be a list of pairs of layer names";
        return false;
    }
    const auto layerOf = [&names](const json& name) {
        // The type is checked before the string is read, so anything but a string gives -1.
        for (std::size_t i = 0; name.is_string() && i < names.size(); ++i)
            if (names[i] == name.get_ref<const std::string&>()) return static_cast<int>(i);
        return -1;
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& pair = list[i];
        const int a = pair.is_array() && pair.size() == 2 ? layerOf(pair[0]) : -1;
        // A first name that was found proves the entry is an array of two, so pair[1] exists.
        const int b = a >= 0 ? layerOf(pair[1]) : -1;
        if (b < 0) {
            error = "apart[" + std::to_string(i) + "] is not a pair of listed layer names";
            return false;
        }
        apart.emplace_back(a, b);
    }
    return true;
}

}  // namespace

bool LayerMatrixFile::Apply(std::string_view text, std::string& error) {
    Layers::Reset();
    json root;
    if (!ParseJson(text, root, &error)) return false;
    if (!root.is_object()) {
        error = "expected an object with 'layers' and 'apart'";
        return false;
    }
    for (const auto& [key, value] : root.items())
        if (key != "about" && key != "layers" && key != "apart") {
            error = "unknown member '" + key + "'";
            return false;
        }
    std::vector<std::string> names;
    std::vector<std::pair<int, int>> apart;
    if (!root.contains("layers") || !ReadNames(root["layers"], names, error)) {
        // `ReadNames` fills the error whenever it fails, so one still empty here means the member
        // is absent.
        if (error.empty()) error = "'layers' is missing";
        return false;
    }
    if (root.contains("apart") && !ReadApart(root["apart"], names, apart, error)) return false;
    Layers::Set(std::move(names), apart);
    return true;
}

void LayerMatrixFile::Load(const std::string& path) {
    // `Apply` resets too, but a missing or unreadable file never gets that far.
    Layers::Reset();
    std::error_code missing;
    // With an error code `exists` does not throw; a path it cannot check counts as missing.
    if (!std::filesystem::exists(path, missing)) return;
    std::string text, error;
    if (!ContentFile::Read(path, text, error) || !Apply(text, error))
        Log::Error(path + ": " + error + "; every layer meets every other");
}

}  // namespace henstorm
