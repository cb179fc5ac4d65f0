#pragma once

#include <array>
#include <vector>

#include "platform/base/Letterbox.h"

namespace henstorm {

class Collider2D;
class DrawDevice;
class TextTextures;
class World;

/// What the debug overlay reports about the last frames.
struct FrameStats {
    /// The frame's real time (simulated in headless runs) and the previous frame's draw, milliseconds.
    float frameMilliseconds = 0;
    float drawMilliseconds = 0;
    int worldDrawn = 0;
    int uiDrawn = 0;
};

/// The developer's overlay (toggled with F3 in a window): every enabled collider's outline (triggers
/// yellow, solid ones cyan) and a line of frame timings and counts in the field's top-left corner.
/// Main thread.
class DebugOverlay {
public:
    DebugOverlay(DrawDevice& device, TextTextures& texts) : device_(device), texts_(texts) {}

    /// Draws over the frame; the timing line is refreshed a few times a second so it stays readable.
    void Draw(const World& world, const Letterbox& box, const FrameStats& stats);

private:
    void DrawColliders(const World& world, const Letterbox& box);
    void DrawStats(const Letterbox& box, const FrameStats& stats);

    DrawDevice& device_;
    TextTextures& texts_;
    std::vector<const Collider2D*> colliders_;
    std::array<char, 160> line_{};
    int framesSinceLine_ = 0;
};

}  // namespace henstorm
