/*
 * Holds the point lists of a shape and the few passes made over them before filling. Contours
 * enter through one length check, so the loops here can rely on polygons of three or more points
 * when reading stored contours.
 */
#include "platform/render/paint/Path.h"

#include <algorithm>

namespace henstorm {

void Path::Add(Contour contour) {
    if (contour.size() >= 3) contours_.push_back(std::move(contour));
}

void Path::Append(const Path& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
}

void Path::Transform(const Affine2& transform) {
    for (Contour& contour : contours_)
        for (Vector2& p : contour) p = transform.Apply(p);
}

void Path::OrientPositive() {
    for (Contour& contour : contours_)
        if (DoubleSignedArea(contour) < 0) std::reverse(contour.begin(), contour.end());
}

Path::Bounds Path::GetBounds() const {
    Bounds box;
    bool first = true;
    for (const Contour& contour : contours_) {
        for (Vector2 p : contour) {
            if (first) {
                box = {p.x, p.y, p.x, p.y};
                first = false;
            }
            box.minX = std::min(box.minX, p.x);
            box.minY = std::min(box.minY, p.y);
            box.maxX = std::max(box.maxX, p.x);
            box.maxY = std::max(box.maxY, p.y);
        }
    }
    return box;
}

float Path::DoubleSignedArea(const Contour& contour) {
    float sum = 0;
    // Starting j at the last point makes the closing edge the first one summed; an empty contour
    // never enters the loop. The unit square (0,0), (1,0), (1,1), (0,1) sums to 0 + 0 + 1 + 1 = 2.
    for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++)
        sum += contour[j].x * contour[i].y - contour[i].x * contour[j].y;
    return sum;
}

}  // namespace henstorm
