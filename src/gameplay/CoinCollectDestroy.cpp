#include "gameplay/CoinCollectDestroy.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void CoinCollectDestroy::Destroy() {}

HENSTORM_REGISTER_COMPONENT(CoinCollectDestroy, [](ComponentDeclaration<CoinCollectDestroy>& d) {
    d.Method("Destroy", &CoinCollectDestroy::Destroy);
});

}  // namespace henstorm
