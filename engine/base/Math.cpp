/*
 * Plane geometry for transforms, boxes and polygons, resting on the sign of cross products and on
 * extreme points. A polygon is a list of corners whose last joins the first.
 */
#include "engine/base/Math.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace Engine {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Each segment's ends must lie strictly on opposite sides of the other's line; merely touching
// makes a product 0 and does not count.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
}

}  // namespace

Matrix MakeTransform(Vec2 position, float degrees, Vec2 scale) {
    const float cos = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
    const float sin = degrees == 0 ? 0 : std::sin(glm::radians(degrees));
    return {cos * scale.x, sin * scale.x, 0, -sin * scale.y, cos * scale.y, 0, position.x, position.y, 1};
}

Vec2 InverseTransformPoint(const Matrix& matrix, Vec2 point) {
    const Vec2 right(matrix[0]), up(matrix[1]), offset = point - Vec2(matrix[2]);
    const float area = Cross(right, up);
    if (area == 0) return {0, 0};
    // Solves offset = right * x + up * y. With right (2, 0), up (0, 4) and offset (2, 2) the area
    // is 8 and the result (1, 0.5).
    return Vec2(Cross(offset, up), Cross(right, offset)) / area;
}

std::string ToText(Vec3 vector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

Rect Rect::Enclosing(std::span<const Vec2> points) {
    if (points.empty()) return {};
    // Starts from a real point, as a default box would always take in the origin.
    Rect box{points[0], points[0]};
    for (const Vec2 point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
}

Rect Rect::Transformed(const Matrix& matrix) const {
    std::array corners{min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
    for (Vec2& corner : corners) corner = TransformPoint(matrix, corner);
    return Enclosing(corners);
}

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Counts edges to the right of the point; an odd number means inside. The first test
        // counts a shared corner once and rules out level edges, which would divide by 0.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
    }
    return inside;
}

bool PolygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b) {
    if (a.empty() || b.empty() || !Rect::Enclosing(a).Intersects(Rect::Enclosing(b))) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (PolygonContains(b, a[i])) return true;
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (SegmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
        }
    }
    // With no edges crossing, b may still lie wholly inside a, and one corner settles that.
    return PolygonContains(a, b[0]);
}

}  // namespace Engine
