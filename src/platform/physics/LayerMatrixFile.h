#pragma once

#include <string>
#include <string_view>

namespace henstorm {

/// Reads the layer matrix into `Layers`: `{"layers": ["Default", "PlayerBullets", ...], "apart":
/// [["Enemies", "Enemies"], ...]}`. Layer 0 must be "Default", every object's layer unless its file
/// names another; a pair of layers not listed as apart meets. A missing file leaves the one "Default"
/// layer that meets everything; a bad one too, with one error line.
class LayerMatrixFile {
public:
    /// Parses `text`; false with `error` (the table is then reset to "Default" alone).
    static bool Apply(std::string_view text, std::string& error);
    /// Reads `path` if it exists; logs what is wrong with it.
    static void Load(const std::string& path);
};

}  // namespace henstorm
