#include "gameplay/CoinController.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

Routine CoinController::MoveCoin() { co_return; }
Routine CoinController::DisableCoin(float) { co_return; }
void CoinController::DestroyCoinPool() {}
void CoinController::OnEnable() {}
void CoinController::OnTriggerEnter2D(Collider2D&) {}
GameObject* CoinController::TakenVisual() const { return nullptr; }

HENSTORM_REGISTER_COMPONENT(CoinController, [](ComponentDeclaration<CoinController>& d) {
    d.Field("moveSpecial", &CoinController::moveSpecial);
    d.Field("EF_TakeItem", &CoinController::EF_TakeItem);
    d.Field("timeDelay", &CoinController::timeDelay);
    d.Method("DestroyCoinPool", &CoinController::DestroyCoinPool);
});

}  // namespace henstorm
