#pragma once

namespace henstorm {

/// How the framework audio plays music: one source, or a mix of layers.
enum class ETypeAudio { Single = 0, Mix = 1 };

}  // namespace henstorm
