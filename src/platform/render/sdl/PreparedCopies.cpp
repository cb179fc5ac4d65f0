/*
 * Each `Find` looks up a slot by texture, source and look, and counts how long that combination
 * has been drawn in consecutive frames before making its copy. `EndFrame` advances the frame
 * number that all these ages are measured against, so it has to run once a frame. The
 * nearest-pixel copies live in a separate map and do not age.
 */
#include "platform/render/sdl/PreparedCopies.h"

#include "platform/sdl/SdlLibrary.h"

namespace henstorm {
namespace {

bool Same(const PixelRect& a, const PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

PreparedCopies::~PreparedCopies() {
    for (Slot& slot : slots_) Release(slot);
    for (auto& [texture, copy] : nearest_) Sdl().DestroyTexture(copy);
}

// Resetting the slot puts `lastDrawn` back to 0, so `SlotFor` picks it before those in use.
void PreparedCopies::Release(Slot& slot) {
    if (slot.copy) Sdl().DestroyTexture(slot.copy);
    slot = {};
}

// Returns the matching slot, or claims the one drawn longest ago and returns nullptr: a
// combination just entered has no copy yet.
PreparedCopies::Slot* PreparedCopies::SlotFor(SDL_Texture* texture, const PixelRect& source,
                                              const Look& look) {
    Slot* oldest = &slots_[0];
    for (Slot& slot : slots_) {
        if (slot.texture == texture && slot.look == look && Same(slot.source, source)) return &slot;
        if (slot.lastDrawn < oldest->lastDrawn) oldest = &slot;
    }
    Release(*oldest);
    oldest->texture = texture;
    oldest->source = source;
    oldest->look = look;
    oldest->firstDrawn = oldest->lastDrawn = frame_;
    return nullptr;
}

SDL_Texture* PreparedCopies::Find(SDL_Texture* texture, const PixelRect& source, const Look& look) {
    // A 100 × 150 picture covers 15000 pixels, below 16384, and takes up no slot.
    if (look.width * look.height < kSmallestArea) return nullptr;
    Slot* slot = SlotFor(texture, source, look);
    if (!slot) return nullptr;
    // An animation that comes back to this look is not steady: only frames in a row count.
    if (slot->lastDrawn < frame_ - 1) slot->firstDrawn = frame_;
    // First drawn on frame 5 and on each one since, a picture is copied on frame 14, as 14 - 5 + 1
    // = 10.
    if (!slot->copy && frame_ - slot->firstDrawn + 1 >= kSteadyFrames)
        slot->copy = MakeCopy(texture, source, look);
    slot->lastDrawn = frame_;
    return slot->copy;
}

SDL_Texture* PreparedCopies::MakeCopy(SDL_Texture* texture, const PixelRect& source, const Look& look) {
    SDL_Texture* copy = Sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            look.width, look.height);
    if (!copy) return nullptr;
    // Copies are made in the middle of a frame, so the current target is kept and put back,
    // whether or not the copying worked.
    SDL_Texture* target = Sdl().GetRenderTarget(renderer_);
    const SDL_Rect from{source.x, source.y, source.width, source.height};
    // The tinted texels, alpha included, without blending: that applies when the copy is drawn.
    Sdl().SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    Sdl().SetTextureColorMod(texture, look.r, look.g, look.b);
    Sdl().SetTextureAlphaMod(texture, look.a);
    const bool copied = Sdl().SetRenderTarget(renderer_, copy) == 0 &&
                        Sdl().RenderCopy(renderer_, texture, &from, nullptr) == 0;
    Sdl().SetRenderTarget(renderer_, target);
    if (!copied) {
        Sdl().DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

SDL_Texture* PreparedCopies::Nearest(SDL_Texture* texture) {
    if (auto found = nearest_.find(texture); found != nearest_.end()) return found->second;
    int width = 0, height = 0;
    Sdl().QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Full size and the default white tint, so the texels stay unscaled and uncoloured.
    SDL_Texture* copy = MakeCopy(texture, {0, 0, width, height}, Look{width, height});
    if (!copy) return texture;
    Sdl().SetTextureScaleMode(copy, SDL_ScaleModeNearest);
    nearest_.emplace(texture, copy);
    return copy;
}

// Both stores use the raw pointer as key. Call this before the texture is destroyed, or a later
// texture at the same address could be given an old copy.
void PreparedCopies::Forget(SDL_Texture* texture) {
    for (Slot& slot : slots_)
        if (slot.texture == texture) Release(slot);
    if (auto found = nearest_.find(texture); found != nearest_.end()) {
        Sdl().DestroyTexture(found->second);
        nearest_.erase(found);
    }
}

void PreparedCopies::EndFrame() {
    ++frame_;
    // A copy last drawn on frame 100 goes when the number reaches 281. Slots without a copy stay
    // until reused.
    for (Slot& slot : slots_)
        if (slot.copy && frame_ - slot.lastDrawn > kKeptFrames) Release(slot);
}

}  // namespace henstorm
