/*
 * Checks how TexturePixels::From turns a premultiplied image into straight-alpha ARGB pixels and
 * spreads colour into transparent neighbours, using a single row of six pixels.
 */
#include <gtest/gtest.h>

#include "platform/render/sdl/TexturePixels.h"

namespace henstorm {
namespace {

std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

TEST(TexturePixelsTest, UndoesPremultiplyingAndBleedsColourIntoTransparentPixels) {
    Image32 image(6, 1);
    image.At(0, 0) = Image32::Pack(128, 0, 0, 128);  // half-covered red, premultiplied
    const std::vector<std::uint32_t> pixels = TexturePixels::From(image);
    ASSERT_EQ(pixels.size(), 6u);
    // Dividing by alpha restores the colour: 128 * 255 / 128 = 255, while alpha stays 128.
    EXPECT_EQ(pixels[0], Argb(128, 255, 0, 0)) << "straight alpha, ARGB order";
    EXPECT_EQ(pixels[1], Argb(0, 255, 0, 0)) << "a transparent neighbour takes the colour, not the alpha";
    EXPECT_EQ(pixels[2], Argb(0, 255, 0, 0)) << "two pixels out";
    EXPECT_EQ(pixels[3], 0u) << "beyond the reach of the smooth filter nothing changes";
}

}  // namespace
}  // namespace henstorm
