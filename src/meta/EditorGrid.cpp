#include "meta/EditorGrid.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void EditorGrid::Start() { x = y = z = 0; }

void EditorGrid::Update() {
    if (!(cell_size > 0)) return;  // no grid to snap to
    Vector3 position = transform().position();
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    x = std::nearbyint(position.x / cell_size) * cell_size;
    y = std::nearbyint(position.y / cell_size) * cell_size;
    z = position.z;
    transform().SetPosition({x, y, z});
}

HENSTORM_REGISTER_COMPONENT(EditorGrid, [](ComponentDeclaration<EditorGrid>& d) {
    d.Field("cell_size", &EditorGrid::cell_size);
    d.Field("x", &EditorGrid::x);
    d.Field("y", &EditorGrid::y);
    d.Field("z", &EditorGrid::z);
});

}  // namespace henstorm
