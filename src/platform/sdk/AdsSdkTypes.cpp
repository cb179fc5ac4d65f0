/*
 * Gives the printable name of a precision value; a number outside the enum matches no case and
 * also comes out as "Unknown".
 */
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

const char* AdValue::PrecisionName(PrecisionType precision) {
    switch (precision) {
        case PrecisionType::Estimated:
            return "Estimated";
        case PrecisionType::PublisherProvided:
            return "PublisherProvided";
        case PrecisionType::Precise:
            return "Precise";
        case PrecisionType::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace henstorm
