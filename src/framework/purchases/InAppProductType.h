#pragma once

namespace henstorm {

/// How the store treats a product.
enum class InAppProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

}  // namespace henstorm
