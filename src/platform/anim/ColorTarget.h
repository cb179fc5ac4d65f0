#pragma once

#include "platform/base/Color.h"

namespace henstorm {

class GameObject;

/// Finds the colour an animation's Color track drives on an object: its image's, its text's, or
/// what another drawable component registers. Main thread.
class ColorTarget {
public:
    /// Returns the colour of the kind of component it knows on `object`, or nullptr.
    using Finder = Color* (*)(GameObject& object);

    /// The first colour a finder knows on `object` (image, then text, then registered ones), or nullptr.
    static Color* Find(GameObject& object);
    /// Adds a finder for another drawable (the sprite renderer), from its own file at start-up.
    static void Register(Finder finder);
};

}  // namespace henstorm
