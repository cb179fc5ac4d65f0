#pragma once

#include <stdexcept>
#include <string>

namespace henstorm {

/// Thrown while reading or painting a bad art recipe; the message says what is wrong and where. Caught by
/// the art book, which logs it and paints a placeholder: it never leaves the painting code.
class RecipeError : public std::runtime_error {
public:
    explicit RecipeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace henstorm
