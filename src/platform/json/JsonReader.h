#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/json/JsonLimits.h"

namespace henstorm {

/// Parses JSON text within limits (see JsonLimits), so an oversized document is refused before more of it
/// is built than the limits allow. Plain text (see PlainJsonParser) is read by a faster parser into the
/// same values, keeping to the limits as it goes; anything else is measured first, then parsed by
/// nlohmann's parser, which keeps its nesting on the heap. Never throws; any thread.
class JsonReader {
public:
    enum class Outcome { Parsed, NotJson, OverLimit };

    /// Parses `text` into `out`. On failure leaves `out` unchanged and sets `problem` to a short text
    /// without the file's name: the parser's "parse error at line 1, column 5: ..." for `NotJson`, or
    /// "nests deeper than 64 levels" and the like for `OverLimit`.
    static Outcome Parse(std::string_view text, nlohmann::json& out, std::string& problem,
                         const JsonLimits& limits = {});
};

}  // namespace henstorm
