/*
 * Kills the process when the reached name equals the environment variable's value exactly;
 * otherwise it returns.
 */
#include "platform/engine/FaultPoint.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

namespace henstorm {

void FaultPoint::Reach(std::string_view name) {
    const char* armed = std::getenv(kVariable);
    if (armed == nullptr || name != armed) return;
    ::kill(::getpid(), SIGKILL);
}

}  // namespace henstorm
