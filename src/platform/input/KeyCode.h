#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace henstorm {

/// Keys the game reads. Escape is the back key (the phone's back button on a desktop), P pauses,
/// Return confirms; the arrows and W, A, S, D move the ship. A game controller presses the same keys:
/// A is Return, B and Back are Escape, Start is P, the D-pad the arrows.
enum class KeyCode {
    Escape,
    P,
    Return,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    W,
    A,
    S,
    D,
};

inline constexpr int kKeyCodeCount = 11;
static_assert(static_cast<int>(KeyCode::D) + 1 == kKeyCodeCount);

/// Each key's name in input files ("Escape", "P", "Return", "Up", ..., "D"), in `KeyCode` order.
inline constexpr std::array<std::string_view, kKeyCodeCount> kKeyNames{
    "Escape", "P", "Return", "Up", "Down", "Left", "Right", "W", "A", "S", "D"};

constexpr std::string_view KeyName(KeyCode key) { return kKeyNames[static_cast<int>(key)]; }

/// The key called `name` (as in `kKeyNames`, exact case), or nothing.
constexpr std::optional<KeyCode> KeyNamed(std::string_view name) {
    for (int i = 0; i < kKeyCodeCount; ++i)
        if (kKeyNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace henstorm
