#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/sdl/OffscreenSurface.h"
#include "platform/render/sdl/PreparedCopies.h"

namespace henstorm {
namespace {

class PreparedCopiesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(surface.ok());
        texture = SDL_CreateTexture(surface.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    200, 100);
        ASSERT_NE(texture, nullptr);
    }
    void TearDown() override { SDL_DestroyTexture(texture); }

    // Draws the texture at `look` on `frames` frames; true when the last one was drawn from a copy.
    bool DrawnFromCopy(PreparedCopies& copies, const PreparedCopies::Look& look, int frames) {
        SDL_Texture* drawn = nullptr;
        for (int i = 0; i < frames; ++i) {
            drawn = copies.Find(texture, {0, 0, 200, 100}, look);
            copies.EndFrame();
        }
        return drawn != nullptr;
    }

    OffscreenSurface surface{540, 960};
    SDL_Texture* texture = nullptr;
};

TEST_F(PreparedCopiesTest, APictureIsCopiedOnceItHoldsStillAndAnAnimationNever) {
    PreparedCopies copies(surface.renderer());
    const PreparedCopies::Look stretched{400, 200};
    EXPECT_FALSE(DrawnFromCopy(copies, stretched, PreparedCopies::kSteadyFrames - 1));
    EXPECT_TRUE(DrawnFromCopy(copies, stretched, 1)) << "drawn the same way for long enough";

    // A pulse that comes back to the same few tints frame after frame.
    PreparedCopies pulsing(surface.renderer());
    for (int frame = 0; frame < 10 * PreparedCopies::kSteadyFrames; ++frame) {
        const auto step = static_cast<std::uint8_t>(200 + frame % 4);
        EXPECT_FALSE(DrawnFromCopy(pulsing, {400, 200, 255, step, step, 255}, 1)) << "frame " << frame;
    }
}

}  // namespace
}  // namespace henstorm
