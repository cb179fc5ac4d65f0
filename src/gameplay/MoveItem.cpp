#include "gameplay/MoveItem.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void MoveItem::OnEnable() {}
void MoveItem::Update() {}
void MoveItem::OnTriggerEnter2D(Collider2D&) {}
void MoveItem::ApplyToShip() const {}

HENSTORM_REGISTER_COMPONENT(MoveItem, [](ComponentDeclaration<MoveItem>& d) {
    d.Field("speed", &MoveItem::speed);
    d.Field("valueItem", &MoveItem::valueItem);
    d.Field("EF_TakeItem", &MoveItem::EF_TakeItem);
});

}  // namespace henstorm
