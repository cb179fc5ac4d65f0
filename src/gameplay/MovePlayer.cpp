#include "gameplay/MovePlayer.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void MovePlayer::Start() {}
void MovePlayer::OnMouseDrag() {}

HENSTORM_REGISTER_COMPONENT(MovePlayer, [](ComponentDeclaration<MovePlayer>&) {});

}  // namespace henstorm
