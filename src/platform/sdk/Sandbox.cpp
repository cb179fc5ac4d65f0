/*
 * Holds the sandbox file as one parsed JSON object and turns bad input into errors that name the
 * file and member. Load bounds the size and passes the text to Parse, which stores the document.
 * Readers then take their sections and check ranges, and CheckAllRead must come last, since it
 * compares the document's members with the names asked for so far.
 */
#include "platform/sdk/Sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/json/JsonRecord.h"

namespace henstorm {
namespace {
// "30", "0.5": the shortest text that reads back as the value.
std::string Number(double value) {
    char text[32];
    if (value == static_cast<double>(static_cast<long long>(value))) {
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
        return text;
    }
    // Stops at the first precision that reads back equal: 0.25 prints as "0.2", then as "0.25".
    // Seventeen digits are enough for a double.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}
}  // namespace

bool Sandbox::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string text;
    // One byte beyond the limit is enough to tell a file that is too large from one of exactly
    // kMaxBytes, which passes.
    text.resize(kMaxBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
        error = path + ": larger than " + std::to_string(kMaxBytes) + " bytes";
        return false;
    }
    return Parse(text, path, error);
}

bool Sandbox::Parse(std::string_view text, std::string file, std::string& error) {
    file_ = std::move(file);
    read_.clear();
    nlohmann::json document;
    std::string why;
    if (!ParseJson(text, document, &why)) {
        error = file_ + ": " + why;
        return false;
    }
    if (!document.is_object()) {
        error = file_ + ": expected a JSON object with a member per stand-in";
        return false;
    }
    // Replaced only on success, so a failed parse keeps the earlier document although file_ and
    // read_ have already changed.
    document_ = std::move(document);
    return true;
}

bool Sandbox::CheckRange(std::string_view section, std::string_view member, double value, double min,
                         double max, std::string& error) const {
    if (value >= min && value <= max) return true;
    error = file_ + ": member '" + std::string(section) + "." + std::string(member) + "': expected " +
            Number(min) + " to " + Number(max) + ", got " + Number(value);
    return false;
}

bool Sandbox::CheckAllRead(std::string& error) const {
    for (const auto& [name, value] : document_.items()) {
        if (read_.contains(name)) continue;
        error = file_ + ": member '" + name + "': no stand-in of this name";
        return false;
    }
    return true;
}

}  // namespace henstorm
