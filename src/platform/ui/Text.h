#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/TextAnchor.h"

namespace henstorm {

/// A label drawn in its object's rect. The game reads and writes the fields at any time; the
/// renderer picks them up when it draws. Disabling the component hides the label.
class Text final : public Behaviour {
public:
    /// UTF-8.
    std::string text;
    /// Glyph height in canvas units.
    int fontSize = 14;
    /// Glyph colour.
    Color color{0.196f, 0.196f, 0.196f, 1};
    /// Placement of the text block inside the rect.
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace henstorm
