/*
 * Does the checks and messages behind the header's conversion templates. Numbers are first widened
 * to 64 bits or double and checked here, then narrowed to the member's type by the templates. A
 * failure is thrown as an Error that knows only the problem; as it unwinds, ReadMember and
 * ReadVector catch it, add their step to the path and rethrow, so the final message names the
 * whole route.
 */
#include "platform/json/JsonValue.h"

#include <cmath>

namespace henstorm {
namespace {

std::string Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return value.dump();
        default:
            return "an unsupported value";
    }
}

}  // namespace

JsonValue::Error::Error(std::string problem) : problem_(std::move(problem)) { Rebuild(); }

void JsonValue::Error::AddMember(std::string_view name) {
    // Steps arrive innermost first, so each goes in front: "count", then "[2].count", then
    // "waves[2].count". An index follows its member without a dot.
    const bool joinWithDot = !path_.empty() && path_.front() != '[';
    path_ = std::string(name) + (joinWithDot ? "." : "") + path_;
    Rebuild();
}

void JsonValue::Error::AddIndex(std::size_t index) {
    const bool joinWithDot = !path_.empty() && path_.front() != '[';
    path_ = "[" + std::to_string(index) + "]" + (joinWithDot ? "." : "") + path_;
    Rebuild();
}

void JsonValue::Error::Rebuild() {
    // No step was added, so the value read at the top is itself the wrong one.
    if (path_.empty()) {
        message_ = problem_;
    } else {
        message_ = (path_.front() == '[' ? "element '" : "member '") + path_ + "': " + problem_;
    }
}

JsonValue::Error JsonValue::WrongType(std::string_view expected, const nlohmann::json& got) {
    return Error("expected " + std::string(expected) + ", got " + Describe(got));
}

JsonValue::Error JsonValue::OutOfRange(const nlohmann::json& got, std::string min, std::string max) {
    return Error("expected an integer from " + min + " to " + max + ", got " + Describe(got));
}

JsonValue::WholeNumber JsonValue::ReadWholeNumber(const nlohmann::json& value) {
    // Must come before the next test, which is true for unsigned values too and would turn those
    // above 2^63-1 negative.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_number_float()) throw WrongType("an integer", value);
    const double number = value.get<double>();
    // 3.0 passes and 3.5 does not; NaN fails as well, being unequal to itself.
    if (number != std::trunc(number)) throw WrongType("an integer", value);
    // 2^63 and 2^64 are exact doubles; the bounds keep the conversions below defined.
    if (number >= 0 && number < 0x1p64) return static_cast<std::uint64_t>(number);
    if (number < 0 && number >= -0x1p63) return static_cast<std::int64_t>(number);
    throw Error("expected an integer of at most 64 bits, got " + Describe(value));
}

double JsonValue::ReadNumber(const nlohmann::json& value, double limit) {
    if (!value.is_number()) throw WrongType("a number", value);
    const double number = value.get<double>();
    // Written as a negation so that NaN is refused too. For a float member, 1e39 stops here
    // instead of overflowing in the caller's cast.
    if (!(std::abs(number) <= limit))
        throw Error("expected a number within the member's range, got " + Describe(value));
    return number;
}

}  // namespace henstorm
