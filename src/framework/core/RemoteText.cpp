/*
 * Checks a text's size, then its bracket depth in one linear scan, and only then hands it to the
 * JSON parser; the first check that fails sets the error and ends the call.
 */
#include "framework/core/RemoteText.h"

#include "platform/json/JsonRecord.h"

namespace henstorm {
namespace {

// The deepest nesting of arrays and objects, strings skipped.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash shields the next character, so an escaped quote does not end the string
            // and brackets after it stay uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // For example, [{"a":[]}] reaches a depth of 3.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool RemoteText::Parse(std::string_view text, nlohmann::json& out, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = "body over " + std::to_string(kMaxBytes) + " bytes";
        return false;
    }
    if (NestingDepth(text) > kMaxDepth) {
        error = "nested deeper than " + std::to_string(kMaxDepth);
        return false;
    }
    return ParseJson(text, out, &error);
}

}  // namespace henstorm
