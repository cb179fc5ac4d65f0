#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/engine/World.h"
#include "platform/sdk/Sandbox.h"
#include "platform/sdk/SdkServices.h"

namespace henstorm {

// The file behind the SDK stand-ins, read as far as the stand-ins read it.
HENSTORM_FUZZ_TARGET(Sandbox) {
    Sandbox sandbox;
    std::string error;
    if (!sandbox.Parse(input, "fuzz.json", error)) return;
    World world;
    SdkServices::FromSandbox(sandbox, world, {}, error);
}

}  // namespace henstorm
