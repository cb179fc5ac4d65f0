/*
 * Hands its object back to the pool when Destroy is called by its registered name, so it can be
 * reused.
 */
#include "gameplay/CoinCollectDestroy.h"

#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void CoinCollectDestroy::Destroy() { Pool::Release(&gameObject()); }

HENSTORM_REGISTER_COMPONENT(CoinCollectDestroy, [](ComponentDeclaration<CoinCollectDestroy>& d) {
    d.Method("Destroy", &CoinCollectDestroy::Destroy);
});

}  // namespace henstorm
