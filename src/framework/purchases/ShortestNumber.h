#pragma once

#include <charconv>
#include <string>

namespace henstorm {

/// The shortest text that reads back as `value` ("0.99", "2"), as prices are written.
template <class Number>
std::string ShortestNumber(Number value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace henstorm
