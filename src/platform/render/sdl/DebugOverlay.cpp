/*
 * Draws collider outlines and one line of frame statistics over the picture, clipped to the
 * letterboxed field. Colliders go first because they refill the list whose size the text reports.
 * Their shapes pass from local space through world space to output pixels before the device draws
 * them as closed loops. The formatted line and its frame counter persist between calls, so the
 * text is drawn on each call but rewritten only now and then.
 */
#include "platform/render/sdl/DebugOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/sdl/DrawDevice.h"
#include "platform/render/sdl/TextTextures.h"
#include "platform/render/sdl/WorldPass.h"

namespace henstorm {
namespace {

constexpr int kCircleSegments = 24;
// At 60 frames a second this rewrites the text four times a second.
constexpr int kRefreshFrames = 15;
constexpr std::uint64_t kLineKey = ~0ull;  // a text key no component handle takes
constexpr float kTwoPi = 6.28318530718f;
constexpr Color kTrigger{1, 0.9f, 0.2f, 0.9f};
constexpr Color kSolid{0.3f, 0.9f, 1, 0.9f};
constexpr Color kPanel{0, 0, 0, 0.6f};

}  // namespace

void DebugOverlay::Draw(const World& world, const Letterbox& box, const FrameStats& stats) {
    // The clip stays set after Draw returns, so whatever draws next must set its own.
    device_.SetClip({box.x, box.y, box.width, box.height});
    DrawColliders(world, box);
    DrawStats(box, stats);
}

void DebugOverlay::DrawColliders(const World& world, const Letterbox& box) {
    // Clearing before the early return makes the statistics show 0 colliders, not an old count,
    // when there is no physics module or no world mapping.
    colliders_.clear();
    Affine2 worldToOutput;
    const auto* physics = world.GetModule<PhysicsWorld2D>();
    if (!physics || !WorldPass::WorldToOutput(box, worldToOutput)) return;
    physics->CollectColliders(colliders_);
    std::array<Vector2, kCircleSegments> outline{};
    for (const Collider2D* collider : colliders_) {
        const Transform& transform = collider->transform();
        const Vector3 scale = transform.lossyScale();
        const Vector2 centre = transform.TransformPoint(collider->offset).xy();
        const ColliderShape shape = collider->shape();
        std::size_t count = 0;
        if (shape.kind == ColliderShape::Kind::Circle) {
            // A circle stays a circle under uneven scale and takes the larger axis: radius 0.5 at
            // scale (2, -3) is drawn with radius 1.5.
            const float radius = shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
            for (int i = 0; i < kCircleSegments; ++i) {
                const float angle = kTwoPi * static_cast<float>(i) / kCircleSegments;
                outline[count++] =
                    worldToOutput.Apply(centre + Vector2{std::cos(angle), std::sin(angle)} * radius);
            }
        } else {
            // Read right to left: the unit square centred on the origin is stretched to the box
            // size, turned, then moved to the centre. The offset is already part of that centre,
            // so it must not be added again.
            const Affine2 toWorld =
                Affine2::Translate(centre) * Affine2::Rotate(transform.rotationZ()) *
                Affine2::Scale({shape.size.x * std::fabs(scale.x), shape.size.y * std::fabs(scale.y)});
            for (Vector2 corner :
                 {Vector2{-0.5f, -0.5f}, Vector2{0.5f, -0.5f}, Vector2{0.5f, 0.5f}, Vector2{-0.5f, 0.5f}})
                outline[count++] = worldToOutput.Apply(toWorld.Apply(corner));
        }
        // Only the first count points are valid: 24 for a circle, 4 for a box. Both are below the
        // 64 points at which DrawLoop draws nothing.
        device_.DrawLoop({outline.data(), count}, collider->isTrigger ? kTrigger : kSolid);
    }
}

void DebugOverlay::DrawStats(const Letterbox& box, const FrameStats& stats) {
    // The empty first character forces formatting on the first call; after that the counter
    // decides.
    if (line_[0] == 0 || ++framesSinceLine_ >= kRefreshFrames) {
        framesSinceLine_ = 0;
        // A frame time of zero reports 0 fps instead of dividing by it; 20 ms reports 50.
        const float fps = stats.frameMilliseconds > 0 ? 1000.0f / stats.frameMilliseconds : 0.0f;
        std::snprintf(
            line_.data(), line_.size(), "%.1f ms (%.0f fps)  draw %.1f ms  world %d  ui %d  colliders %zu",
            static_cast<double>(stats.frameMilliseconds), static_cast<double>(fps),
            static_cast<double>(stats.drawMilliseconds), stats.worldDrawn, stats.uiDrawn, colliders_.size());
    }
    TextStyle style;
    // Text scales with the field but never drops below 11 pixels: a height of 1080 gives 16.
    style.pixelSize = std::max(11, box.height / 64);
    style.bold = false;
    const TextTextures::Rendered text = texts_.Get(kLineKey, line_.data(), style);
    // Without a texture the panel is skipped too, so no empty bar appears.
    if (!text.texture) return;
    const float margin = static_cast<float>(style.pixelSize) / 2;
    const Vector2 at{static_cast<float>(box.x) + margin, static_cast<float>(box.y) + margin};
    const auto width = static_cast<float>(text.width), height = static_cast<float>(text.height);
    // The panel reaches half a margin past the text on the left and right, and goes down first so
    // the text lies on top.
    device_.FillQuad(
        Affine2::Translate(at - Vector2{margin / 2, 0}) * Affine2::Scale({width + margin, height}), kPanel);
    device_.DrawTexture(text.texture, {0, 0, text.width, text.height},
                        Affine2::Translate(at) * Affine2::Scale({width, height}), Color::White());
}

}  // namespace henstorm
