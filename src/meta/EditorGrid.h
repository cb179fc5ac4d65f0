#pragma once

#include "platform/engine/Behaviour.h"

namespace henstorm {

/// Keeps its object on a grid of `cell_size` in x and y (halves go to the even cell), every frame.
class EditorGrid : public Behaviour {
public:
    float cell_size = 0.2f;
    float x = 0;
    float y = 0;
    float z = 0;

    void Start() override;
    void Update() override;
};

}  // namespace henstorm
