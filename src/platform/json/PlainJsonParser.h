#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/json/JsonLimits.h"

namespace henstorm {

/// Parses the plain JSON that the game's files hold (strings of well-formed UTF-8 without escaped code
/// points, numbers of up to 18 digits, no repeated keys) straight into nlohmann's values, about twice as
/// fast as nlohmann's parser, which keeps a copy of every token for its messages. Gives up on anything
/// else, valid or not, so that the caller parses the text with nlohmann's parser, whose values and
/// messages are then what they always were; what it does accept it parses into exactly the values
/// nlohmann's parser makes. It also gives up at the first bracket or comma beyond the limits' depth or
/// count of values, counted as JsonReader counts them, so it never builds more than they allow; recursion
/// is capped at `kMaxDepth` levels too. Never throws; any thread.
class PlainJsonParser {
public:
    static constexpr int kMaxDepth = 256;

    /// Parses `text` into `out`; false (with `out` unchanged) when the text is not plain JSON or goes beyond
    /// `limits` (whose size in bytes is the caller's to check).
    static bool Parse(std::string_view text, nlohmann::json& out, const JsonLimits& limits = {});

private:
    PlainJsonParser(std::string_view text, const JsonLimits& limits)
        : at_(text.data()), end_(text.data() + text.size()), limits_(limits) {}

    /// Counts one more value (an array's or object's first element, or one after a comma); false past the
    /// limit.
    bool CountValue() { return ++values_ <= limits_.maxValues; }

    bool Value(nlohmann::json& out, int depth);
    bool Object(nlohmann::json& out, int depth);
    bool Array(nlohmann::json& out, int depth);
    bool String(std::string& out);
    bool Number(nlohmann::json& out);
    bool Literal(std::string_view word);
    void SkipSpace();

    const char* at_;
    const char* end_;
    const JsonLimits& limits_;
    std::size_t values_ = 1;  // the document itself
};

}  // namespace henstorm
