#include "platform/engine/ClassStatics.h"

#include <vector>

namespace henstorm {
namespace {
// Function-local so registrations from other files' static initialisers find it built.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

bool ClassStatics::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ClassStatics::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace henstorm
