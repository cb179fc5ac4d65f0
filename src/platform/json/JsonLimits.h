#pragma once

#include <cstddef>

namespace henstorm {

/// How much JSON a reader accepts from a file or an answer it does not control. Far above anything the
/// game ships (scenes nest 15 deep and hold about 10,000 values), far below what would exhaust the
/// stack or the memory; the code that walks parsed values may recurse, since the depth is capped here.
struct JsonLimits {
    /// Bytes of text.
    std::size_t maxBytes = 16u << 20;
    /// Levels of nested arrays and objects; the outermost one is level 1.
    int maxDepth = 64;
    /// Values of any kind, arrays and objects included.
    std::size_t maxValues = 1'000'000;
};

}  // namespace henstorm
