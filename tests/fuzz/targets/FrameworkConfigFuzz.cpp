#include <string>

#include "framework/core/OrrinConfigData.h"
#include "framework/core/ServiceAddresses.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTarget.h"

namespace henstorm {

// The framework's configuration (from the network or built in) and the file of its service addresses.
HENSTORM_FUZZ_TARGET(FrameworkConfig) {
    OrrinConfigData config;
    std::string error;
    OrrinConfigData::Parse(input, config, error);
    const auto& folder = fuzz::FuzzFolder::Get("services");
    fuzz::FuzzFolder::Write(folder, "services.json", input);
    ServiceAddresses::Load((folder / "services.json").string(), error);
}

}  // namespace henstorm
