/*
 * Looks up a world's capture module without making one when absent.
 */
#include "platform/engine/ScreenCapture.h"

#include "platform/engine/World.h"

namespace henstorm {

ScreenCapture* ScreenCapture::Of(World& world) { return world.GetModule<ScreenCapture>(); }

}  // namespace henstorm
