#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/base/PixelRect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace henstorm {

/// For SDL's software renderer: copies of large pictures already stretched to the size and tinted
/// with the colour they are drawn with. The renderer would otherwise stretch them anew on every draw
/// and blend tinted pixels on a slow path six times the cost of plain ones (the star field's layers
/// cover the whole field, stretched two to four times and faded, every frame). A copy is made once a
/// picture has been drawn the same way for `kSteadyFrames` frames, and dropped when it has not been
/// drawn for a few seconds. The renderer itself stretches and tints in the same steps, so the picture stays the
/// same (within a step of rounding). Turned pictures are drawn from a copy sampled at the nearest
/// pixel: switching the texture's own sampling for each turned draw would make SDL run every queued
/// command at once, on the main thread. Owns the copies; main thread.
class PreparedCopies {
public:
    /// Pictures drawn smaller than this many output pixels are drawn as they are.
    static constexpr int kSmallestArea = 128 * 128;
    /// Frames a copy is kept without being drawn.
    static constexpr int kKeptFrames = 180;
    /// Frames in a row a picture is drawn the same way before it is copied. Making a copy switches the render
    /// target, which makes SDL run every command queued so far at once, on the main thread: a size
    /// that changes sooner is a step of an animation, and a text that keeps changing (a counter) is a
    /// new texture each time, not worth a copy.
    static constexpr int kSteadyFrames = 10;

    /// How a picture is drawn: its size in output pixels and its tint (8 bits a channel).
    struct Look {
        int width = 0, height = 0;
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
        bool operator==(const Look&) const = default;
    };

    explicit PreparedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PreparedCopies();
    PreparedCopies(const PreparedCopies&) = delete;
    PreparedCopies& operator=(const PreparedCopies&) = delete;

    /// The copy of `source` pixels of `texture` as `look` asks, to be drawn untinted; nullptr when
    /// there is none (yet): draw the texture itself then.
    SDL_Texture* Find(SDL_Texture* texture, const PixelRect& source, const Look& look);
    /// A copy of `texture` sampled at the nearest pixel (the texture itself if no copy can be made).
    SDL_Texture* Nearest(SDL_Texture* texture);
    /// Drops the copies of a texture that is about to be destroyed.
    void Forget(SDL_Texture* texture);
    /// Ends a frame: copies not drawn for `kKeptFrames` go.
    void EndFrame();

private:
    struct Slot {
        SDL_Texture* texture = nullptr;  // nullptr: a free slot
        PixelRect source;
        Look look;
        SDL_Texture* copy = nullptr;  // nullptr: not copied yet
        std::int64_t firstDrawn = 0;
        std::int64_t lastDrawn = 0;
    };
    static constexpr std::size_t kSlots = 32;

    Slot* SlotFor(SDL_Texture* texture, const PixelRect& source, const Look& look);
    SDL_Texture* MakeCopy(SDL_Texture* texture, const PixelRect& source, const Look& look);
    static void Release(Slot& slot);

    SDL_Renderer* renderer_;
    std::array<Slot, kSlots> slots_{};
    std::unordered_map<SDL_Texture*, SDL_Texture*> nearest_;
    std::int64_t frame_ = 1;  // free slots were last drawn on frame 0
};

}  // namespace henstorm
