/*
 * Checks the polygon that RadialFill::Make cuts from the unit square for a fill amount, a starting
 * edge and a direction. Area and HasPoint read the first count points as a closed outline, and the
 * tests compare its area, the angle of its last point and its corners with values worked out by
 * hand. Origins 0 to 3 are the bottom, right, top and left edges, with y growing upwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/sdl/RadialFill.h"

namespace henstorm {
namespace {

// Shoelace formula: the modulo joins the last point to the first, and fabs drops the sign that
// depends on winding. The quarter with corners (0.5, 0.5), (0.5, 0), (0, 0) and (0, 0.5) sums to
// 0.5 in size, so its area is 0.25.
double Area(const RadialFill& fill) {
    double twice = 0;
    for (int i = 0; i < fill.count; ++i) {
        const Vector2 a = fill.points[i], b = fill.points[(i + 1) % fill.count];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::fabs(twice) / 2;
}

bool HasPoint(const RadialFill& fill, Vector2 p) {
    for (int i = 0; i < fill.count; ++i)
        if (std::fabs(fill.points[i].x - p.x) < 1e-4f && std::fabs(fill.points[i].y - p.y) < 1e-4f)
            return true;
    return false;
}

TEST(RadialFillTest, TheCutEdgeTurnsEvenlyFromEveryEdgeBothWays) {
    constexpr float kPi = 3.14159265f;
    const Vector2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int origin = 0; origin < 4; ++origin)
        for (bool clockwise : {true, false})
            for (int eighths = 1; eighths <= 8; ++eighths) {
                const float amount = eighths / 8.0f;
                // Area equals the amount at whole eighths, where the cut passes through a corner
                // or an edge's middle; between them it does not, so the next loop measures angles.
                EXPECT_NEAR(Area(RadialFill::Make(amount, origin, clockwise)), amount, 1e-4)
                    << "origin " << origin << (clockwise ? " clockwise " : " counter-clockwise ") << amount;
            }
    for (int origin = 0; origin < 4; ++origin)
        for (bool clockwise : {true, false})
            for (float amount : {0.05f, 0.3f, 0.62f, 0.99f}) {
                const RadialFill fill = RadialFill::Make(amount, origin, clockwise);
                const Vector2 end = fill.points[fill.count - 1] - Vector2{0.5f, 0.5f};
                const Vector2 start = starts[origin];
                // Turned angle from the start direction, positive clockwise on a y-up screen.
                float turned = std::atan2(start.x * end.y - start.y * end.x, Vector2::Dot(start, end));
                turned = clockwise ? -turned : turned;
                // atan2 stops at half a turn: for 0.62 it yields about -2.39, and adding a full
                // turn gives the expected 3.90.
                if (turned < 0) turned += 2 * kPi;
                EXPECT_NEAR(turned, amount * 2 * kPi, 1e-3) << origin << " " << clockwise << " " << amount;
            }
}

TEST(RadialFillTest, SweepsFromTheOriginEdgeInTheGivenDirection) {
    // From the bottom, clockwise on screen: towards the left edge first.
    const RadialFill clockwise = RadialFill::Make(0.25f, 0, true);
    EXPECT_TRUE(HasPoint(clockwise, {0.5f, 0}));
    EXPECT_TRUE(HasPoint(clockwise, {0, 0}));
    EXPECT_TRUE(HasPoint(clockwise, {0, 0.5f}));
    const RadialFill counter = RadialFill::Make(0.25f, 0, false);
    EXPECT_TRUE(HasPoint(counter, {1, 0}));
    EXPECT_TRUE(HasPoint(counter, {1, 0.5f}));
    // From the top, clockwise: towards the right edge.
    EXPECT_TRUE(HasPoint(RadialFill::Make(0.25f, 2, true), {1, 0.5f}));
}

TEST(RadialFillTest, NothingShowsAtZeroOrNaN) {
    EXPECT_EQ(RadialFill::Make(0, 0, true).count, 0);
    EXPECT_EQ(RadialFill::Make(std::nanf(""), 1, true).count, 0);
    EXPECT_EQ(RadialFill::Make(-3, 1, true).count, 0);
    EXPECT_NEAR(Area(RadialFill::Make(7, 5, true)), 1, 1e-4) << "clamped to a full turn; origins wrap";
}

}  // namespace
}  // namespace henstorm
