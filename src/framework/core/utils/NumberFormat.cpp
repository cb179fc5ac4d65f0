/*
 * Turns numbers, durations and prices into display text and reads coin counts back from such text.
 * The public methods are stateless; the big-number forms share one rounding helper, and the float
 * duration form clamps its input before handing it to the int form. Input that cannot be shown or
 * read becomes zero in the duration, separator and coin methods instead of raising an error.
 */
#include "framework/core/utils/NumberFormat.h"

#include <cctype>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/Log.h"

namespace henstorm {
namespace {

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// `value` rounded half to even at 2 decimals, without trailing zeros ("1.5", "1", "1.23").
std::string TwoDecimals(double value) {
    // Rounding happens here, before printing, so snprintf only has to write out a value that is
    // already at two decimals.
    const double rounded = std::nearbyint(value * 100) / 100;  // the default rounding mode: ties to even
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", rounded);
    // The text ends in two decimals here, so stripping zeros stops at the point at the latest:
    // "100.00" becomes "100." and then "100", keeping the zeros of the whole part.
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A tiny negative such as -0.001 rounds to negative zero and prints "-0.00", which would
    // otherwise be shown as "-0".
    return s == "-0" ? "0" : s;
}

}  // namespace

std::string NumberFormat::SecondToHour(int total, bool showHourWhenZero) {
    const int hours = total / 3600, minutes = total % 3600 / 60, seconds = total % 60;
    if (total >= 3600 || total <= -3600 || showHourWhenZero)
        return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string NumberFormat::SecondToHour(float total, bool showHourWhenZero) {
    // Converting a float outside the int range is undefined, so the value is held within ±2e9
    // first; NaN and both infinities count as 0.
    const float clamped = std::isfinite(total) ? std::fmax(std::fmin(total, 2e9f), -2e9f) : 0.0f;
    return SecondToHour(static_cast<int>(clamped), showHourWhenZero);
}

std::string NumberFormat::ConvertBigNumber(int value) {
    // Each upper bound belongs to the smaller unit: 1000000 gives "1000K", while 1000001 gives
    // "1M".
    if (value <= 1000) return std::to_string(value);
    if (value <= 1000000) return TwoDecimals(value / 1000.0) + "K";
    if (value <= 1000000000) return TwoDecimals(value / 1000000.0) + "M";
    return TwoDecimals(value / 1000000000.0) + "B";
}

std::string NumberFormat::ConvertBigNumber(double value) {
    if (value > 1e9) return TwoDecimals(value / 1e9) + "B";
    if (value > 1e6) return TwoDecimals(value / 1e6) + "M";
    if (value > 1e3) return TwoDecimals(value / 1e3) + "K";
    return TwoDecimals(value);
}

std::string NumberFormat::FormatSeparate(double value) {
    if (!std::isfinite(value)) return "0";
    const double rounded = std::round(value);  // half away from zero, as number formats round
    char text[64];
    // The sign is left out so that it is not counted as a digit when grouping; the return adds it
    // back.
    std::snprintf(text, sizeof text, "%.0f", std::fabs(rounded));
    std::string digits = text, out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: in "1234567" at index 1 (6 left) and index 4 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return (rounded < 0 ? "-" : "") + out;
}

int NumberFormat::ParseCoin(std::string_view value) {
    std::string digits;
    for (char c : value)
        if (c != ',' && c != '.') digits += c;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be consumed, so a stray letter or space, an empty text or a number
    // beyond int gives 0.
    return error == std::errc{} && end == digits.data() + digits.size() ? number : 0;
}

std::string NumberFormat::GetSymbolCurrency(std::string_view str) {
    std::string symbol;
    for (char c : str) {
        // The cast matters because isdigit is undefined for negative char values, which the bytes
        // of non-ASCII symbols can be.
        const bool excluded = std::isdigit(static_cast<unsigned char>(c)) || c == '^';
        if (!excluded)
            symbol += c;
        else if (!symbol.empty())
            break;
    }
    Log::Info("Orrin GetSymbolCurrency symbol " + symbol);
    return symbol;
}

std::string NumberFormat::Color(std::string_view message, const henstorm::Color& color) {
    auto byte = [](float channel) {
        // Channels are clamped to 0..1, then truncated, not rounded: 0.5 gives 127, written "7F".
        // Alpha is not part of the tag.
        return static_cast<int>(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255);
    };
    char tag[32];
    std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X>", byte(color.r), byte(color.g), byte(color.b));
    return tag + std::string(message) + "</color>";
}

}  // namespace henstorm
