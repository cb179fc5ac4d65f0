#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace henstorm {

/// Holds a scene name in a scene; no behaviour.
class TransactionSceneManager : public Behaviour {
public:
    std::string nameScene;
};

}  // namespace henstorm
