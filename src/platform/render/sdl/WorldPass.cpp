/*
 * Draws a world's sprites, particle systems and scrolling backgrounds into the play field, back to
 * front. `Draw` takes the world-to-output transform from the main camera, lets `Collect` refill
 * and sort `items_`, clears the field unless the first item hides it, and then hands each item to
 * the draw method for its kind. Items point at components of the world and are rebuilt on each
 * draw that has a camera. An item's kind must match the real type of its component, since the
 * casts depend on it alone.
 */
#include "platform/render/sdl/WorldPass.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/EnabledComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/ScrollingBackground.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/DrawDevice.h"
#include "platform/render/sdl/SpriteTextures.h"

namespace henstorm {
namespace {

PixelRect WholeImage(const PaintedSprite& art) { return {0, 0, art.image.width(), art.image.height()}; }

// The unit quad of a picture `size` world units big, placed by `pivot` at the local origin.
Affine2 PivotedQuad(Vector2 size, Vector2 pivot) {
    // Puts the pivot at the origin, with pivot y counted from the bottom. Size (2, 4) with pivot
    // (0.5, 0.25) spans from (-1, 3) at the top left to (1, -1) at the bottom right.
    return Affine2::Translate({-pivot.x * size.x, (1 - pivot.y) * size.y}) *
           Affine2::Scale({size.x, -size.y});
}

Color Times(Color a, float alpha) { return {a.r, a.g, a.b, a.a * alpha}; }

template <class T, class Visit>
void ForEachEnabled(const World& world, Visit visit) {
    // A world without this module counts as having no such components.
    if (const auto* list = world.GetModule<EnabledComponents<T>>())
        for (const auto& entry : list->entries()) visit(*entry.component);
}

}  // namespace

bool WorldPass::WorldToOutput(const Letterbox& box, Affine2& out) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const float ppu = camera->pixelsPerUnit();
    // Only the world origin is projected; everything else follows from one scale with y flipped,
    // so the transform never contains a rotation. With 100 pixels per unit and the origin at (640,
    // 360), world point (1, 2) lands on (740, 160). `DrawBackground` relies on this when it reads
    // only `a` and `d` for the scale.
    const Vector2 origin = box.ScreenToOutput(camera->WorldToScreenPoint({0, 0, 0}).xy());
    out = Affine2::Translate(origin) * Affine2::Scale({ppu, -ppu});
    return true;
}

void WorldPass::Add(const Behaviour& component, Kind kind, int sortingOrder) {
    items_.push_back(
        {&component, kind, sortingOrder, component.transform().position().z, component.handle().index});
}

void WorldPass::Collect(const World& world) {
    items_.clear();
    ForEachEnabled<SpriteRenderer>(world, [this](const SpriteRenderer& sprite) {
        if (sprite.sprite) Add(sprite, Kind::Sprite, sprite.sortingOrder);
    });
    ForEachEnabled<ParticleSystem>(world, [this](const ParticleSystem& system) {
        if (system.particleCount() == 0) return;
        const auto* style = system.gameObject().GetComponent<ParticleSystemRenderer>();
        // A system without a renderer component is still drawn, at order 0; only a disabled
        // renderer hides it.
        if (!style || style->enabled()) Add(system, Kind::Particles, style ? style->sortingOrder : 0);
    });
    ForEachEnabled<ScrollingBackground>(world, [this](const ScrollingBackground& background) {
        if (background.sprite) Add(background, Kind::Background, background.sortingOrder);
    });
    // Lower sorting orders are drawn first and, within an order, larger z first, so smaller z ends
    // up on top. `std::sort` does not preserve the order of equal items, so the handle index
    // settles ties instead of letting overlapping items swap between frames.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.z != b.z) return a.z > b.z;
        return a.tie < b.tie;
    });
}

void WorldPass::Draw(const World& world, const Letterbox& box) {
    drawn_ = 0;
    const PixelRect field{box.x, box.y, box.width, box.height};
    Affine2 worldToOutput;
    // Without a main camera the field is just blackened and the count stays 0.
    if (!WorldToOutput(box, worldToOutput)) {
        device_.Fill(field, Color::Black());
        return;
    }
    // Has to run before `FirstCoversField`, which looks at the first sorted item.
    Collect(world);
    // Most scenes start with a full-field backdrop: clearing under it would be a wasted pass.
    if (!FirstCoversField(worldToOutput, box)) device_.Fill(field, Color::Black());
    for (const Item& item : items_) {
        switch (item.kind) {
            case Kind::Sprite:
                DrawSprite(static_cast<const SpriteRenderer&>(*item.component), worldToOutput);
                break;
            case Kind::Particles:
                DrawParticles(static_cast<const ParticleSystem&>(*item.component), worldToOutput);
                break;
            case Kind::Background:
                DrawBackground(static_cast<const ScrollingBackground&>(*item.component), worldToOutput, box);
                break;
        }
    }
}

bool WorldPass::FirstCoversField(const Affine2& worldToOutput, const Letterbox& box) {
    // Only the item drawn first can replace the clear, and only a sprite is considered; with any
    // other kind the field is cleared.
    if (items_.empty() || items_[0].kind != Kind::Sprite) return false;
    const auto& renderer = static_cast<const SpriteRenderer&>(*items_[0].component);
    const SpriteTextures::Entry* entry = textures_.Find(renderer.sprite);
    // The sprite must have art without see-through pixels, a tint alpha of at least 1 and a quad
    // over the whole field. Otherwise old pixels could show through or beside it.
    return entry && entry->BlendFor(renderer.color.a) == DrawDevice::Blend::Opaque &&
           DrawDevice::Covers(SpriteQuad(renderer, *entry, worldToOutput),
                              {box.x, box.y, box.width, box.height});
}

Affine2 WorldPass::SpriteQuad(const SpriteRenderer& renderer, const SpriteTextures::Entry& entry,
                              const Affine2& worldToOutput) {
    const Transform& transform = renderer.transform();
    const Vector3 position = transform.position();
    const Vector3 scale = transform.lossyScale();
    // Applied right to left: scale, turn, then move. A flip negates the scale around the pivot,
    // not the picture's centre, so a sprite 2 units wide with pivot x 0 spans 0 to 2 normally and
    // -2 to 0 when flipped.
    const Affine2 local =
        Affine2::Translate(position.xy()) * Affine2::Rotate(transform.rotationZ()) *
        Affine2::Scale({renderer.flipX ? -scale.x : scale.x, renderer.flipY ? -scale.y : scale.y});
    return worldToOutput * local * PivotedQuad(entry.art->worldSize, entry.art->pivot);
}

void WorldPass::DrawSprite(const SpriteRenderer& renderer, const Affine2& worldToOutput) {
    const SpriteTextures::Entry* entry = textures_.Find(renderer.sprite);
    if (!entry) return;
    device_.DrawTexture(entry->texture, WholeImage(*entry->art), SpriteQuad(renderer, *entry, worldToOutput),
                        renderer.color, entry->BlendFor(renderer.color.a));
    ++drawn_;
}

void WorldPass::DrawParticles(const ParticleSystem& system, const Affine2& worldToOutput) {
    const auto* style = system.gameObject().GetComponent<ParticleSystemRenderer>();
    // The round dot is used when there is no renderer component, and also when its sprite is null
    // or has no art.
    const SpriteTextures::Entry* entry = style ? textures_.Find(style->sprite) : nullptr;
    SDL_Texture* texture = entry ? entry->texture : textures_.dot();
    const PixelRect source = entry ? WholeImage(*entry->art) : PixelRect{0, 0, 32, 32};
    Vector2 shape{1, 1};
    if (entry) {
        const Vector2 size = entry->art->worldSize;
        // Scales the longer side to 1, so a particle's size sets its longer side: art of 2 × 1
        // units gives (1, 0.5), and size 0.4 draws 0.4 × 0.2.
        shape = size / std::max(std::max(size.x, size.y), 1e-6f);
    }
    const bool fade = !style || style->fadeOut;
    const auto blend = style && style->additive ? DrawDevice::Blend::Additive : DrawDevice::Blend::Normal;
    for (const Particle& p : system.particles()) {
        // Share of life left, used as the fade: age 0.5 of lifetime 2 gives 0.75. A lifetime of 0
        // gives 0 instead of a division by zero.
        const float left = p.lifetime > 0 ? std::clamp(1 - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        const Vector2 size = shape * p.size;
        // Particle positions are used as world positions; the system's own transform is not
        // applied.
        const Affine2 quad =
            worldToOutput * Affine2::Translate(p.position.xy()) * PivotedQuad(size, {0.5f, 0.5f});
        device_.DrawTexture(texture, source, quad, fade ? Times(p.color, left) : p.color, blend);
        ++drawn_;
    }
}

void WorldPass::DrawBackground(const ScrollingBackground& background, const Affine2& worldToOutput,
                               const Letterbox& box) {
    const SpriteTextures::Entry* entry = textures_.Find(background.sprite);
    if (!entry) return;
    const Vector3 scale = background.transform().lossyScale();
    // Absolute values keep the tile size positive for a mirrored transform; the loops below
    // advance by it.
    const Vector2 tile{entry->art->worldSize.x * std::fabs(scale.x),
                       entry->art->worldSize.y * std::fabs(scale.y)};
    // Tiles under 4 output pixels on either side are not drawn. This also keeps a zero tile size
    // out of the divisions below and bounds the number of loop steps.
    if (tile.x * std::fabs(worldToOutput.a) < 4 || tile.y * std::fabs(worldToOutput.d) < 4) return;
    // The field's corners in world units.
    const Affine2 outputToWorld = worldToOutput.Inverse();
    // With y flipped, `a` is the top-left and `b` the bottom-right corner, so `a.y` is the larger;
    // the min and max below make the order irrelevant.
    const Vector2 a = outputToWorld.Apply({static_cast<float>(box.x), static_cast<float>(box.y)});
    const Vector2 b =
        outputToWorld.Apply({static_cast<float>(box.x + box.width), static_cast<float>(box.y + box.height)});
    const Vector2 origin = background.transform().position().xy() + background.offset();
    // Moves from the origin by whole tiles to the last tile edge at or before the field's left
    // side: origin 1, tile 4 and field edge -6 give floor(-1.75) = -2 and a start of -7. However
    // far the offset has scrolled, the number of tiles drawn depends only on the field.
    const float firstX = origin.x + std::floor((std::min(a.x, b.x) - origin.x) / tile.x) * tile.x;
    const float firstY = origin.y + std::floor((std::min(a.y, b.y) - origin.y) / tile.y) * tile.y;
    const PixelRect source = WholeImage(*entry->art);
    for (float y = firstY; y < std::max(a.y, b.y); y += tile.y)
        for (float x = firstX; x < std::max(a.x, b.x); x += tile.x) {
            // Bottom-left corner at (x, y): the quad's top-left is one tile up.
            const Affine2 quad =
                worldToOutput * Affine2::Translate({x, y + tile.y}) * Affine2::Scale({tile.x, -tile.y});
            device_.DrawTexture(entry->texture, source, quad, background.color,
                                entry->BlendFor(background.color.a));
            ++drawn_;
        }
}

}  // namespace henstorm
