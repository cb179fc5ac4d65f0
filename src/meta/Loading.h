#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace henstorm {

/// The loading scene: one second after it starts it opens the scene whose build index is stored as
/// "ScenesIDLoad" (nobody writes it, so build index 0). Main thread.
class Loading : public Behaviour {
public:
    void Start() override;

private:
    Routine OpenStoredScene();
};

}  // namespace henstorm
