#include "meta/DecoInMain.h"

#include "platform/engine/ClassStatics.h"

namespace henstorm {

HENSTORM_CLASS_STATICS(DecoInMain, [] { DecoInMain::CheckVibrate = 0; })

}  // namespace henstorm
