#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace henstorm {

/// The argument of a method called by name: none, an int, a float, a bool or a text.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

/// Which argument a registered method takes; the values follow the alternatives of `MethodArg`.
enum class MethodArgKind : std::uint8_t { None, Int, Float, Bool, String };

/// The argument kind of a method parameter type (void for none); other types do not compile.
template <class A>
constexpr MethodArgKind MethodArgKindOf() {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_void_v<Plain>)
        return MethodArgKind::None;
    else if constexpr (std::is_same_v<Plain, int>)
        return MethodArgKind::Int;
    else if constexpr (std::is_same_v<Plain, float>)
        return MethodArgKind::Float;
    else if constexpr (std::is_same_v<Plain, bool>)
        return MethodArgKind::Bool;
    else {
        static_assert(std::is_same_v<Plain, std::string>,
                      "a callable method takes nothing, int, float, bool or std::string");
        return MethodArgKind::String;
    }
}

}  // namespace henstorm
