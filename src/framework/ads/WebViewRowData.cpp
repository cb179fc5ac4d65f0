/*
 * Turns a list text into rows ready for the icon step. Entries are read one at a time into a
 * separate vector, so a bad entry costs only itself, and the caller's rows are replaced at the end
 * if at least one was read. `ReadRow` fills only the descriptive members; the icon state starts
 * empty.
 */
#include "framework/ads/WebViewRowData.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "framework/ads/WebViewFields.h"
#include "framework/core/RemoteText.h"
#include "platform/engine/Log.h"

namespace henstorm {
namespace {

constexpr const char* kWhere = "Orrin AdsManager cross-promotion list";

// Lets the exception for a wrong type pass to `ParseList`, which drops the row. `where` carries
// the entry's position, so warnings point to it.
WebViewRowData ReadRow(const nlohmann::json& object, const std::string& where) {
    WebViewRowData row;
    WebViewFields::Text(object, "id", row.id, WebViewRowData::kMaxNameBytes, where);
    WebViewFields::Text(object, "offname", row.offname, WebViewRowData::kMaxNameBytes, where);
    WebViewFields::Address(object, "image", row.image, where);
    WebViewFields::Text(object, "description", row.description, WebViewRowData::kMaxDescriptionBytes, where);
    WebViewFields::Address(object, "linkPreview", row.linkPreview, where);
    WebViewFields::Address(object, "link", row.link, where);
    return row;
}

}  // namespace

bool WebViewRowData::ParseList(std::string_view text, std::vector<WebViewRowData>& rows, std::string& error) {
    nlohmann::json list;
    if (!RemoteText::Parse(text, list, error)) return false;
    if (!list.is_array() || list.empty()) {
        error = "expected a JSON array of applications";
        return false;
    }
    std::vector<WebViewRowData> read;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = std::string(kWhere) + "[" + std::to_string(i) + "]";
        // Counts the rows accepted, not the entries seen, so dropped entries do not use up the
        // limit. The warning needs an entry beyond the fiftieth accepted row; a list of exactly
        // fifty ends without it.
        if (read.size() == kMaxRows) {
            Log::Warning(std::string(kWhere) + ": more than " + std::to_string(kMaxRows) +
                         " applications; the rest are left out");
            break;
        }
        if (!list[i].is_object()) {
            Log::Warning(where + ": not an object; left out");
            continue;
        }
        try {
            // If `ReadRow` throws, nothing has been added yet, so `read` holds whole rows only.
            read.push_back(ReadRow(list[i], where));
        } catch (const std::exception& failure) {
            Log::Warning(where + ": " + failure.what() + "; left out");
        }
    }
    if (read.empty()) {
        error = "no application in the list reads";
        return false;
    }
    // The old rows go with their icon pointers, so the new ones need the icon step before they can
    // be shown.
    rows = std::move(read);
    return true;
}

}  // namespace henstorm
