#pragma once

#include "platform/engine/Behaviour.h"

namespace henstorm {

/// A leftover hook some templates carry; `Randomitem` does nothing.
class RandomItem : public Behaviour {
public:
    /// Does nothing; kept because scene events may call it.
    void Randomitem();
};

}  // namespace henstorm
