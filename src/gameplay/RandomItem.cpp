/*
 * Registers the component and its one method, whose empty body means a call changes nothing.
 */
#include "gameplay/RandomItem.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void RandomItem::Randomitem() {}

HENSTORM_REGISTER_COMPONENT(RandomItem, [](ComponentDeclaration<RandomItem>& d) {
    d.Method("Randomitem", &RandomItem::Randomitem);
});

}  // namespace henstorm
