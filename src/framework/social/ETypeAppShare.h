#pragma once

namespace henstorm {

/// The app a share sheet should target.
enum class ETypeAppShare { None = 0, Facebook = 1, Twitter = 2 };

}  // namespace henstorm
