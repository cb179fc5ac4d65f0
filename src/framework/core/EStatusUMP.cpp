/*
 * Maps each status to a fixed text, with None and any value outside the enum giving "None".
 */
#include "framework/core/EStatusUMP.h"

namespace henstorm {

const char* EStatusUMPName(EStatusUMP status) {
    switch (status) {
        case EStatusUMP::Error:
            return "Error";
        case EStatusUMP::Completed:
            return "Completed";
        case EStatusUMP::Failed:
            return "Failed";
        default:
            return "None";
    }
}

}  // namespace henstorm
