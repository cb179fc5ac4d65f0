/*
 * Reads named colours from JSON and looks them up from short text references. Load turns each hex
 * string into a colour through ParseHex and stores it by name; Resolve splits off an optional
 * alpha suffix, finds the name and scales the stored alpha. Malformed colour text is reported
 * through return values.
 */
#include "platform/render/paint/Palette.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace henstorm {

bool Palette::Load(const nlohmann::json& document, std::string& error) {
    // Calling find on a JSON value that is not an object returns end(), so it may come before the
    // type check.
    auto colors = document.find("colors");
    if (!document.is_object() || colors == document.end() || !colors->is_object()) {
        error = "expected an object with a \"colors\" object";
        return false;
    }
    for (const auto& [name, value] : colors->items()) {
        std::optional<Color> color = value.is_string() ? ParseHex(value.get<std::string>()) : std::nullopt;
        if (!color) {
            error = "colour '" + name + "' is not \"#rrggbb\" or \"#rrggbbaa\"";
            return false;
        }
        // Loading again merges: a repeated name is replaced and the other names stay.
        colors_[name] = *color;
    }
    return true;
}

bool Palette::SplitAlpha(std::string_view text, std::string_view& name, float& alpha) {
    name = text;
    alpha = 1;
    auto at = text.find('@');
    if (at == std::string_view::npos) return true;
    name = text.substr(0, at);
    std::string_view number = text.substr(at + 1);
    auto [end, status] = std::from_chars(number.data(), number.data() + number.size(), alpha);
    // Requiring the parse to end at the last character rejects "0.5x", and an empty suffix fails
    // to parse. The outputs may already be changed when this returns false.
    return status == std::errc() && end == number.data() + number.size() && alpha >= 0 && alpha <= 1;
}

std::optional<Color> Palette::Resolve(std::string_view text) const {
    std::string_view name;
    float alpha = 1;
    if (!SplitAlpha(text, name, alpha)) return std::nullopt;
    auto it = colors_.find(name);
    if (it == colors_.end()) return std::nullopt;
    Color color = it->second;
    // A stored alpha of 0.5 asked for with "@0.5" gives 0.25.
    color.a *= alpha;
    return color;
}

std::optional<Color> Palette::ParseHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    // Steps over digit pairs after the '#'. Seven characters fill three channels and leave alpha
    // at 1; nine also fill alpha.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned value = 0;
        auto [end, status] = std::from_chars(text.data() + 1 + i, text.data() + 3 + i, value, 16);
        // The end check catches a pair such as "1g", where parsing succeeds but stops after one
        // digit.
        if (status != std::errc() || end != text.data() + 3 + i) return std::nullopt;
        channels[i / 2] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace henstorm
