#pragma once

#include "platform/engine/Behaviour.h"

namespace henstorm {

/// Ends a coin flash: its animation's last event hands the object back to the pool.
class CoinCollectDestroy : public Behaviour {
public:
    /// Releases its own object to the pool; called by an animation event.
    void Destroy();
};

}  // namespace henstorm
