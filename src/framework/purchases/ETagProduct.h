#pragma once

namespace henstorm {

/// The ribbon shown on a product.
enum class ETagProduct { None = 0, Hot = 1, Best = 2, Popular = 3, Sale = 4, New = 5 };

}  // namespace henstorm
