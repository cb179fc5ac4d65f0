#pragma once

#include "platform/engine/ObjectRef.h"

namespace henstorm {

class GameManagerBehavior;

/// The lookup of the scene's game manager that ship, guns and bullets share: a scene activates its
/// roots one by one, so a lookup made while the ship is created can miss a manager that comes later.
class ManagerLookup {
public:
    /// `cached` if it is still live, else the manager found now (stored in `cached`); nullptr when the
    /// scene has none. For the current call only.
    static GameManagerBehavior* Resolve(ComponentRef<GameManagerBehavior>& cached);
};

}  // namespace henstorm
