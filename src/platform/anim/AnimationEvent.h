#pragma once

#include <string>

#include "platform/scene/MethodArg.h"

namespace henstorm {

/// A call made when a clip's playback passes `time` seconds: the registered method `method` of
/// every component on the animator's object that has one, with `arg`.
struct AnimationEvent {
    float time = 0;
    std::string method;
    MethodArg arg;
};

}  // namespace henstorm
