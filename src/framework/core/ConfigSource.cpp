/*
 * Maps each source to a fixed text that callers need not free; Pending and any value outside the
 * enum give "pending".
 */
#include "framework/core/ConfigSource.h"

namespace henstorm {

const char* ConfigSourceName(ConfigSource source) {
    switch (source) {
        case ConfigSource::Remote:
            return "remote";
        case ConfigSource::BuiltIn:
            return "builtin";
        case ConfigSource::Scene:
            return "scene";
        default:
            return "pending";
    }
}

}  // namespace henstorm
