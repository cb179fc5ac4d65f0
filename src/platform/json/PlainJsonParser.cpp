#include "platform/json/PlainJsonParser.h"

#include <charconv>
#include <cstdint>
#include <new>
#include <string>

namespace henstorm {
namespace {

using nlohmann::json;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Printable ASCII but the quote and the backslash (DEL, which JSON allows too, is left to nlohmann).
bool IsPlain(char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; }

// The character a two-character escape stands for, or 0 for an escaped code point (left to nlohmann, which
// decodes surrogate pairs) and for anything JSON does not allow.
char Unescaped(char c) {
    switch (c) {
        case '"':
        case '\\':
        case '/':
            return c;
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return 0;
    }
}

// The length of the well-formed UTF-8 sequence at `at` (Unicode's table 3-7, which nlohmann checks too:
// no overlong forms, no surrogates, nothing past U+10FFFF), or 0.
int Utf8Length(const char* at, const char* end) {
    const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(at[i]); };
    const auto continues = [&](std::ptrdiff_t i, unsigned char low = 0x80, unsigned char high = 0xbf) {
        return at + i < end && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead >= 0xc2 && lead <= 0xdf) return continues(1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        const bool second = lead == 0xe0   ? continues(1, 0xa0)
                            : lead == 0xed ? continues(1, 0x80, 0x9f)
                                           : continues(1);
        return second && continues(2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        const bool second = lead == 0xf0   ? continues(1, 0x90)
                            : lead == 0xf4 ? continues(1, 0x80, 0x8f)
                                           : continues(1);
        return second && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

// nlohmann reads a whole number without sign into an unsigned value and one with a sign into a signed one,
// and one out of their range as a double; 18 digits fit both, so longer ones are left to it.
constexpr std::ptrdiff_t kMaxIntegerDigits = 18;

}  // namespace

bool PlainJsonParser::Parse(std::string_view text, json& out, const JsonLimits& limits) {
    try {
        PlainJsonParser parser(text, limits);
        json value;
        parser.SkipSpace();
        if (!parser.Value(value, 1)) return false;
        parser.SkipSpace();
        if (parser.at_ != parser.end_) return false;
        out = std::move(value);
        return true;
    } catch (const std::bad_alloc&) {
        return false;  // nlohmann's parser reports it
    }
}

void PlainJsonParser::SkipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
}

bool PlainJsonParser::Value(json& out, int depth) {
    if (at_ == end_) return false;
    switch (*at_) {
        case '{':
            return depth < kMaxDepth && depth <= limits_.maxDepth && CountValue() && Object(out, depth);
        case '[':
            return depth < kMaxDepth && depth <= limits_.maxDepth && CountValue() && Array(out, depth);
        case '"':
            out = std::string();
            return String(out.get_ref<std::string&>());
        case 't':
            out = true;
            return Literal("true");
        case 'f':
            out = false;
            return Literal("false");
        case 'n':
            out = nullptr;
            return Literal("null");
        default:
            return Number(out);
    }
}

bool PlainJsonParser::Object(json& out, int depth) {
    ++at_;  // '{'
    out = json::object();
    auto& members = out.get_ref<json::object_t&>();
    SkipSpace();
    if (at_ != end_ && *at_ == '}') {
        ++at_;
        return true;
    }
    for (;;) {
        std::string key;
        if (at_ == end_ || *at_ != '"' || !String(key)) return false;
        SkipSpace();
        if (at_ == end_ || *at_ != ':') return false;
        ++at_;
        SkipSpace();
        const auto [member, added] = members.try_emplace(std::move(key));
        if (!added || !Value(member->second, depth + 1)) return false;
        SkipSpace();
        if (at_ == end_) return false;
        if (*at_ == '}') {
            ++at_;
            return true;
        }
        if (*at_ != ',' || !CountValue()) return false;
        ++at_;
        SkipSpace();
    }
}

bool PlainJsonParser::Array(json& out, int depth) {
    ++at_;  // '['
    out = json::array();
    auto& items = out.get_ref<json::array_t&>();
    SkipSpace();
    if (at_ != end_ && *at_ == ']') {
        ++at_;
        return true;
    }
    for (;;) {
        // Only the new item is written while it is read, so the reference stays valid.
        if (!Value(items.emplace_back(), depth + 1)) return false;
        SkipSpace();
        if (at_ == end_) return false;
        if (*at_ == ']') {
            ++at_;
            return true;
        }
        if (*at_ != ',' || !CountValue()) return false;
        ++at_;
        SkipSpace();
    }
}

bool PlainJsonParser::String(std::string& out) {
    ++at_;  // '"'
    for (;;) {
        const char* run = at_;
        while (at_ != end_ && IsPlain(*at_)) ++at_;
        out.append(run, static_cast<std::size_t>(at_ - run));
        if (at_ == end_) return false;
        const auto c = static_cast<unsigned char>(*at_);
        if (c == '"') {
            ++at_;
            return true;
        }
        if (c == '\\') {
            if (++at_ == end_) return false;
            const char unescaped = Unescaped(*at_);
            if (!unescaped) return false;
            out += unescaped;
            ++at_;
        } else if (const int length = Utf8Length(at_, end_); length > 0) {
            out.append(at_, static_cast<std::size_t>(length));
            at_ += length;
        } else {
            return false;
        }
    }
}

// JSON's grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool PlainJsonParser::Number(json& out) {
    const char* start = at_;
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    const char* digits = at_;
    if (at_ == end_ || !IsDigit(*at_)) return false;
    if (*at_ == '0') {
        ++at_;
    } else {
        while (at_ != end_ && IsDigit(*at_)) ++at_;
    }
    const char* integerEnd = at_;
    bool whole = true;
    if (at_ != end_ && *at_ == '.') {
        whole = false;
        ++at_;
        if (at_ == end_ || !IsDigit(*at_)) return false;
        while (at_ != end_ && IsDigit(*at_)) ++at_;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
        whole = false;
        ++at_;
        if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
        if (at_ == end_ || !IsDigit(*at_)) return false;
        while (at_ != end_ && IsDigit(*at_)) ++at_;
    }
    if (whole) {
        if (integerEnd - digits > kMaxIntegerDigits) return false;
        std::uint64_t magnitude = 0;
        for (const char* d = digits; d != integerEnd; ++d)
            magnitude = magnitude * 10 + static_cast<unsigned>(*d - '0');
        if (negative) {
            out = -static_cast<json::number_integer_t>(magnitude);
        } else {
            out = static_cast<json::number_unsigned_t>(magnitude);
        }
        return true;
    }
    // Correctly rounded, as the C library's strtod that nlohmann calls; out of range (where strtod would
    // give infinity or a denormal) is left to it.
    double value = 0;
    const auto [end, failure] = std::from_chars(start, at_, value);
    if (failure != std::errc() || end != at_) return false;
    out = static_cast<json::number_float_t>(value);
    return true;
}

bool PlainJsonParser::Literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
        return false;
    at_ += word.size();
    return true;
}

}  // namespace henstorm
