#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Color.h"

namespace henstorm {

/// The one set of named colours every art recipe paints with. Colours are straight-alpha channel values
/// as written in the file. A value type; read-only once loaded.
class Palette {
public:
    /// Reads `{"colors": {"name": "#rrggbb" or "#rrggbbaa", ...}}`; on a bad document returns false with
    /// `error` set and keeps whatever colours were already valid.
    bool Load(const nlohmann::json& document, std::string& error);
    /// "name" or "name@alpha" (alpha in [0, 1] multiplies the colour's own); nothing if unknown or malformed.
    std::optional<Color> Resolve(std::string_view text) const;
    /// Splits "name@alpha" into its parts (alpha 1 when there is no suffix); false if the alpha is malformed.
    static bool SplitAlpha(std::string_view text, std::string_view& name, float& alpha);
    /// "#rrggbb" or "#rrggbbaa"; nothing if malformed.
    static std::optional<Color> ParseHex(std::string_view text);

private:
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace henstorm
