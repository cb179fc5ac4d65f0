/*
 * Returns the game manager from the caller's cached reference, searching again whenever that is
 * empty.
 */
#include "gameplay/ManagerLookup.h"

#include "gameplay/GameManagerBehavior.h"

namespace henstorm {

GameManagerBehavior* ManagerLookup::Resolve(ComponentRef<GameManagerBehavior>& cached) {
    if (!cached) cached = GameManagerBehavior::Find();
    return cached.Get();
}

}  // namespace henstorm
