/*
 * Moves its object to the finger during a drag, until the manager reports the game over. Without a
 * manager the drag still works.
 */
#include "gameplay/MovePlayer.h"

#include "gameplay/FingerFollow.h"
#include "gameplay/GameManagerBehavior.h"
#include "gameplay/ManagerLookup.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

// The result is ignored; the call is made to fill the cache.
void MovePlayer::Start() { ManagerLookup::Resolve(gameManager); }

void MovePlayer::OnMouseDrag() {
    const GameManagerBehavior* manager = ManagerLookup::Resolve(gameManager);
    if (manager && manager->gameOver) return;
    FingerFollow::MoveToFinger(transform());
}

HENSTORM_REGISTER_COMPONENT(MovePlayer, [](ComponentDeclaration<MovePlayer>&) {});

}  // namespace henstorm
