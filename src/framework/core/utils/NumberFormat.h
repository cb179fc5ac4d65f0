#pragma once

#include <string>
#include <string_view>

#include "platform/base/Color.h"

namespace henstorm {

/// Number, time and price texts of `VoskMobileUtils`.
class NumberFormat {
public:
    /// "mm:ss", or "hh:mm:ss" from an hour (either sign) on or with `showHourWhenZero`; two digits at
    /// least each, parts truncated toward zero.
    static std::string SecondToHour(int secondTotal, bool showHourWhenZero = false);
    static std::string SecondToHour(float secondTotal, bool showHourWhenZero = false);
    /// Up to 1000 as it is; then thousands "K", millions "M", billions "B", rounded to 2 decimals
    /// (1001 → "1K", 1500000 → "1.5M").
    static std::string ConvertBigNumber(int numberValue);
    /// The same with strict bounds (over 1e3 "K", ...), else the number rounded to 2 decimals.
    static std::string ConvertBigNumber(double numberValue);
    /// Thousands separators, no decimals ("1,234,567").
    static std::string FormatSeparate(double value);
    static std::string FormatNumber(double value) { return FormatSeparate(value); }
    /// The number a text shows, with every "," and "." removed; 0 when it does not read.
    static int ParseCoin(std::string_view value);
    /// The first run of characters that are neither digits nor '^' ("$" of "$1.99").
    static std::string GetSymbolCurrency(std::string_view str);
    static std::string ConvertPriceString(std::string str, bool /*isCurrencyRight*/) { return str; }
    /// `message` in a rich-text colour tag: "<color=#RRGGBB>message</color>".
    static std::string Color(std::string_view message, const henstorm::Color& color);
};

}  // namespace henstorm
