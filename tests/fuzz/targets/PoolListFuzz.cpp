#include "fuzz/FuzzTarget.h"
#include "platform/pool/PoolConfig.h"

namespace henstorm {

// The pool's list of templates kept for reuse (assets/pool.json).
HENSTORM_FUZZ_TARGET(PoolList) { PoolConfig::Parse(input, "fuzz"); }

}  // namespace henstorm
