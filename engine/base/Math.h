#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <string>

namespace Engine {

// x runs right and y up, in the world, on a canvas and on the screen. Angles are degrees, anticlockwise.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
/// z is depth alone: of two things with one sorting order, the lower z is in front.
using Vec3 = glm::vec3;
/// An affine transform of the plane.
using Matrix = glm::mat3;

/// Scales, then rotates, then moves.
Matrix MakeTransform(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

inline Vec2 TransformPoint(const Matrix& matrix, Vec2 point) {
    return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[2]);
}

/// Undoes `TransformPoint`. A transform that is scaled to nothing gives the origin.
Vec2 InverseTransformPoint(const Matrix& matrix, Vec2 point);

/// "(1.00, 2.00, 0.00)", for log lines.
std::string ToText(Vec3 vector);

/// An axis-aligned box.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    static Rect Enclosing(std::span<const Vec2> points);

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    /// The point at a share of the box, (0, 0) being the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Intersects(const Rect& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    /// The box around this one's transformed corners.
    Rect Transformed(const Matrix& matrix) const;
};

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point);
bool PolygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b);

}  // namespace Engine
