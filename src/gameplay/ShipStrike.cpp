#include "gameplay/ShipStrike.h"

namespace henstorm {

bool ShipStrike::IsShip(const Collider2D&) { return false; }
void ShipStrike::Strike(GameObject&, GameManagerBehavior*, const ShipStrikeOptions&) {}

}  // namespace henstorm
