#include "gameplay/EndlessCoinEarn.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace henstorm {

void EndlessCoinEarn::OnEnable() {}

HENSTORM_REGISTER_COMPONENT(EndlessCoinEarn, [](ComponentDeclaration<EndlessCoinEarn>& d) {
    d.Field("CoinsEarnText", &EndlessCoinEarn::CoinsEarnText);
});

}  // namespace henstorm
