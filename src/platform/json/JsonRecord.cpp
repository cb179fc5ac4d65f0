/*
 * Turns JsonReader's outcome into a bool with a prefixed message, and values back into text; the
 * header's record templates build on both.
 */
#include "platform/json/JsonRecord.h"

#include "platform/json/JsonReader.h"

namespace henstorm {

bool ParseJson(std::string_view text, nlohmann::json& out, std::string* error, const JsonLimits& limits) {
    std::string problem;
    switch (JsonReader::Parse(text, out, problem, limits)) {
        case JsonReader::Outcome::Parsed:
            return true;
        case JsonReader::Outcome::NotJson:
            if (error != nullptr) *error = "not valid JSON: " + problem;
            return false;
        case JsonReader::Outcome::OverLimit:
            if (error != nullptr) *error = "refused: the JSON " + problem;
            return false;
    }
    return false;
}

std::string WriteJson(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace henstorm
