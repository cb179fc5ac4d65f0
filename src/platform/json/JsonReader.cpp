#include "platform/json/JsonReader.h"

#include <exception>

#include "platform/json/PlainJsonParser.h"

namespace henstorm {
namespace {

// Drops nlohmann's "[json.exception.parse_error.101] " tag; the rest says where and what.
std::string WithoutTag(std::string_view what) {
    if (const auto tagEnd = what.find("] "); what.starts_with("[json.exception") && tagEnd != what.npos)
        what.remove_prefix(tagEnd + 2);
    return std::string(what);
}

// One pass over the text before it is parsed: nesting depth, and a count of values that is exact for
// valid JSON but for one extra per empty array or object. (nlohmann's parse callbacks would tell the
// same, but make parsing quadratic in the number of objects.) Invalid text is left to the parser.
bool WithinLimits(std::string_view text, const JsonLimits& limits, std::string& problem) {
    int depth = 0;
    std::size_t values = 1;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > limits.maxDepth) {
                    problem = "nests deeper than " + std::to_string(limits.maxDepth) + " levels";
                    return false;
                }
                ++values;  // its first element
                break;
            case ']':
            case '}':
                --depth;
                break;
            case ',':
                ++values;
                break;
            default:
                continue;
        }
        if (values > limits.maxValues) {
            problem = "holds more than " + std::to_string(limits.maxValues) + " values";
            return false;
        }
    }
    return true;
}

}  // namespace

JsonReader::Outcome JsonReader::Parse(std::string_view text, nlohmann::json& out, std::string& problem,
                                      const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        problem = "is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return Outcome::OverLimit;
    }
    // The plain parser keeps to the limits as it goes; what it gives up on is measured before nlohmann's
    // parser builds anything.
    if (PlainJsonParser::Parse(text, out, limits)) return Outcome::Parsed;
    if (!WithinLimits(text, limits, problem)) return Outcome::OverLimit;
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return Outcome::Parsed;
    } catch (const nlohmann::json::exception& failure) {
        problem = WithoutTag(failure.what());
    } catch (const std::exception& failure) {
        problem = failure.what();
    }
    return Outcome::NotJson;
}

}  // namespace henstorm
