/*
 * Registers the shop panel's animator field and binds the inherited Show and Hide by name, so
 * scene events can call them.
 */
#include "meta/BeforePlayAnimation1.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_REGISTER_COMPONENT(BeforePlayAnimation1, [](ComponentDeclaration<BeforePlayAnimation1>& d) {
    d.Field("BeforeStartAnimator", &BeforePlayAnimation1::BeforeStartAnimator);
    d.Method("Show", &BeforePlayAnimation1::Show);
    d.Method("Hide", &BeforePlayAnimation1::Hide);
});

}  // namespace henstorm
