#include "gameplay/EndlessCoinEarn.h"

#include <string>

#include "gameplay/GameManagerBehavior.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace henstorm {

namespace {
constexpr int kEndlessShare = 10;  // an endless failure pays one coin in this many
}  // namespace

void EndlessCoinEarn::OnEnable() {
    coinint = GameManagerBehavior::CoinsEarn / kEndlessShare;
    if (CoinsEarnText) CoinsEarnText->text = std::to_string(coinint);
}

HENSTORM_REGISTER_COMPONENT(EndlessCoinEarn, [](ComponentDeclaration<EndlessCoinEarn>& d) {
    d.Field("CoinsEarnText", &EndlessCoinEarn::CoinsEarnText);
});

}  // namespace henstorm
