#pragma once

#include "platform/engine/Behaviour.h"

namespace henstorm {

/// A catch-all remover: releases to the pool whatever body enters its trigger.
class OnDestroyObj : public Behaviour {
public:
    /// Releases `other`'s object.
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace henstorm
