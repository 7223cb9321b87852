/*
 * Builds six-vertex quads and rewrites their attributes in place. The first UV set holds the
 * corners from 0 to 1, and both the positions and the canvas coordinates are derived from it, so
 * it must be filled in before either.
 */
#include "painting/Utils/PaintingMeshUtil.h"

#include <cmath>

namespace Kelvara::Games::Painting::Utils::PaintingMeshUtil {

Mesh CreatePlaneMesh(Vec2 size) {
    Mesh mesh;
    // Two triangles that share the diagonal from (0, 1) to (1, 0).
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        mesh.vertices.push_back({.uv = corner});
    }
    ChangeMeshSize(mesh, size);
    return mesh;
}

MeshRenderer& CreatePlaneObject(Object& parent, std::string name, Vec2 size) {
    auto& renderer = parent.Create(std::move(name)).Add<MeshRenderer>();
    renderer._mesh = CreatePlaneMesh(size);
    return renderer;
}

void SetRectVertexPositions(std::span<Vertex> vertices, Vec2 size) {
    // With size (4, 2), the corner (1, 0) lands at (2, -1).
    for (Vertex& vertex : vertices) vertex.position = (vertex.uv - 0.5f) * size;
}

void SetRectVertexColors(std::span<Vertex> vertices, Color color) {
    for (Vertex& vertex : vertices) vertex.color = color;
}

void UpdateMeshUV2(Mesh& mesh, Vec2 swatchSize, Vec2 swatchPosition, float rotation, Vec2 canvasSize,
                   Vec2 canvasPosition) {
    const float sine = std::sin(glm::radians(rotation));
    const float cosine = std::cos(glm::radians(rotation));
    for (Vertex& vertex : mesh.vertices) {
        const Vec2 corner = SetCoords(swatchPosition, (vertex.uv - 0.5f) * swatchSize, sine, cosine);
        // The canvas centre maps to 0.5, and a corner beyond the canvas edge falls outside 0 to 1.
        vertex.uv2 = (corner - canvasPosition) / canvasSize + 0.5f;
    }
}

void UpdateMeshUV3(Mesh& mesh, Vec2 uv) {
    for (Vertex& vertex : mesh.vertices) vertex.uv3 = uv;
}

}  // namespace Kelvara::Games::Painting::Utils::PaintingMeshUtil
