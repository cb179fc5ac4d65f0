#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/paint/PaintCanvas.h"
#include "platform/render/paint/ShapeGeometry.h"

namespace henstorm {
namespace {

constexpr float kPi = 3.14159265358979f;

/// Total coverage of a white fill, in pixels.
double PaintedArea(const Path& path, FillRule rule = FillRule::NonZero) {
    Image32 image(128, 128);
    PaintCanvas canvas(image);
    canvas.Fill(path, Paint::Solid(Color::White()), {rule});
    double area = 0;
    for (std::uint32_t p : image.pixels()) area += Image32::Alpha(p) / 255.0;
    return area;
}

struct AreaCase {
    const char* name;
    Path path;
    double trueArea;
    FillRule rule = FillRule::NonZero;
};

TEST(RasterizerTest, CoverageMatchesTrueAreaOfShapes) {
    const Vector2 c{61.3f, 64.7f};  // off the pixel grid on purpose
    const AreaCase cases[] = {
        {"small circle", ShapeGeometry::Ellipse(c, {3.2f, 3.2f}, 0.12f), kPi * 3.2 * 3.2},
        {"circle", ShapeGeometry::Ellipse(c, {40, 40}, 0.12f), kPi * 40 * 40},
        {"ellipse", ShapeGeometry::Ellipse(c, {50, 17.5f}, 0.12f), kPi * 50 * 17.5},
        {"rounded rect", ShapeGeometry::RoundedRect(c, {80, 50}, 12, 0.12f), 80 * 50 - (4 - kPi) * 12 * 12},
        {"ring", ShapeGeometry::Ring(c, 40, 25, 0.12f), kPi * (40 * 40 - 25 * 25)},
        {"ring even-odd", ShapeGeometry::Ring(c, 40, 25, 0.12f), kPi * (40 * 40 - 25 * 25),
         FillRule::EvenOdd},
        {"quarter pie", ShapeGeometry::Sector(c, 40, 0, 0, 90, 0.12f), kPi * 40 * 40 / 4},
        {"triangle",
         ShapeGeometry::Polygon({{10.5f, 10.25f}, {110.75f, 30.5f}, {40.2f, 100.6f}}, false, 0.1f),
         0.5 * std::fabs((110.75 - 10.5) * (100.6 - 10.25) - (40.2 - 10.5) * (30.5 - 10.25))},
        {"thick line with round caps", ShapeGeometry::Stroke({{20, 30}, {100, 90}}, 10, false, 0.12f),
         100.0 * 10 + kPi * 5 * 5},
    };
    for (const AreaCase& test : cases) {
        double area = PaintedArea(test.path, test.rule);
        EXPECT_NEAR(area, test.trueArea, std::max(0.6, test.trueArea * 0.004)) << test.name;
    }
}

TEST(RasterizerTest, FillRulesDecideOverlaps) {
    // Two overlapping squares drawn the same way round: non-zero unites them, even-odd cuts the overlap.
    Path twice;
    twice.Append(ShapeGeometry::RoundedRect({50, 50}, {40, 40}, 0, 0.1f));
    twice.Append(ShapeGeometry::RoundedRect({70, 50}, {40, 40}, 0, 0.1f));
    EXPECT_NEAR(PaintedArea(twice, FillRule::NonZero), 60 * 40, 1);
    EXPECT_NEAR(PaintedArea(twice, FillRule::EvenOdd), 60 * 40 - 20 * 40, 1);
    // A self-crossing star: the even-odd rule leaves its pentagon centre empty.
    Path star = ShapeGeometry::Polygon(
        {{64, 14}, {93.4f, 104.5f}, {16.4f, 48.5f}, {111.6f, 48.5f}, {34.6f, 104.5f}}, false, 0.1f);
    EXPECT_GT(PaintedArea(star, FillRule::NonZero), PaintedArea(star, FillRule::EvenOdd) + 500);
}

TEST(RasterizerTest, EdgesAreAntiAliasedAndClippedToTheCanvas) {
    Image32 image(32, 32);
    PaintCanvas canvas(image);
    // Half of this square hangs off the left and top edges; its right edge splits column 10 in half.
    canvas.Fill(ShapeGeometry::RoundedRect({0, 0}, {21, 21}, 0, 0.1f), Paint::Solid(Color::White()));
    EXPECT_EQ(Image32::Alpha(image.At(0, 0)), 255);
    EXPECT_EQ(Image32::Alpha(image.At(9, 9)), 255);
    EXPECT_NEAR(Image32::Alpha(image.At(10, 5)), 128, 2);
    EXPECT_EQ(Image32::Alpha(image.At(11, 5)), 0);
    EXPECT_EQ(canvas.touched().x, 0);
    EXPECT_EQ(canvas.touched().y, 0);
}

TEST(RasterizerTest, BlendModes) {
    // A half-transparent red square, then opaque blue dots: one on its middle, one on empty canvas.
    struct Case {
        BlendMode blend;
        int middleAlpha, emptyAlpha, middleBlue;
    };
    const Case cases[] = {
        {BlendMode::Normal, 255, 255, 255}, {BlendMode::Erase, 0, 0, 0}, {BlendMode::Atop, 128, 0, 128}};
    for (const Case& test : cases) {
        Image32 image(64, 64);
        PaintCanvas canvas(image);
        canvas.Fill(ShapeGeometry::RoundedRect({32, 32}, {40, 40}, 0, 0.1f), Paint::Solid({1, 0, 0, 0.5f}));
        Path dots = ShapeGeometry::Ellipse({32, 32}, {8, 8}, 0.1f);
        dots.Append(ShapeGeometry::Ellipse({4, 4}, {3, 3}, 0.1f));
        canvas.Fill(dots, Paint::Solid({0, 0, 1, 1}), {FillRule::NonZero, test.blend});
        SCOPED_TRACE(static_cast<int>(test.blend));
        EXPECT_NEAR(Image32::Alpha(image.At(32, 32)), test.middleAlpha, 1);
        EXPECT_NEAR(Image32::Blue(image.At(32, 32)), test.middleBlue, 1);
        EXPECT_NEAR(Image32::Alpha(image.At(4, 4)), test.emptyAlpha, 1);
        EXPECT_NEAR(Image32::Alpha(image.At(20, 20)), 128, 1);  // the square away from the dots is left alone
    }
}

TEST(RasterizerTest, GradientsBlendPremultipliedAndFollowTheTransform) {
    Image32 image(100, 10);
    PaintCanvas canvas(image);
    // Red fading to fully transparent: the middle keeps red's colour at half alpha, never darker.
    Paint paint = Paint::Linear({0, 0}, {50, 0}, {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}});
    paint.Place(Affine2::Scale({2, 1}));
    Path band = ShapeGeometry::RoundedRect({50, 5}, {100, 10}, 0, 0.1f);
    canvas.Fill(band, paint);
    std::vector<std::uint8_t> straight = image.StraightRgba();
    const std::size_t middle = (5 * 100 + 50) * 4;
    EXPECT_NEAR(straight[middle + 3], 128, 3);
    EXPECT_GE(straight[middle], 250);
    EXPECT_EQ(straight[middle + 2], 0);
    EXPECT_GE(Image32::Alpha(image.At(1, 5)), 250);
    EXPECT_LE(Image32::Alpha(image.At(98, 5)), 5);
}

}  // namespace
}  // namespace henstorm
