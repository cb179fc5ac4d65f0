/*
 * Tests an output pixel against a node by checking the clip, then mapping the pixel back into
 * canvas space.
 */
#include "platform/ui/UiNode.h"

namespace henstorm {

bool UiNode::Contains(Vector2 outputPixel) const {
    if (outputPixel.x < static_cast<float>(clip.x) || outputPixel.y < static_cast<float>(clip.y) ||
        outputPixel.x >= static_cast<float>(clip.x + clip.width) ||
        outputPixel.y >= static_cast<float>(clip.y + clip.height))
        return false;
    // An object scaled to zero covers no area and has no inverse to map through.
    if (toOutput.Determinant() == 0) return false;
    return rect.Contains(toOutput.Inverse().Apply(outputPixel));
}

}  // namespace henstorm
