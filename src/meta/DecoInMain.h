#pragma once

#include "platform/engine/Behaviour.h"

namespace henstorm {

/// The home screen. For now only its vibration switch, which gameplay reads on hits.
class DecoInMain : public Behaviour {
public:
    /// 1 = vibration on, 0 = off; not stored (0 at application start, 1 once the home screen starts).
    static inline int CheckVibrate = 0;
};

}  // namespace henstorm
