#pragma once

#include <span>

#include "engine/render/Renderer.h"
#include "painting/Painting.h"

// Quads of six vertices, centred on their origin: the shape of every swatch and of the drawing layer.
namespace Kelvara::Games::Painting::Utils::PaintingMeshUtil {

Mesh CreatePlaneMesh(Vec2 size);
/// A child of `parent` that draws a new quad.
MeshRenderer& CreatePlaneObject(Object& parent, std::string name, Vec2 size);

void SetRectVertexPositions(std::span<Vertex> vertices, Vec2 size);
void SetRectVertexColors(std::span<Vertex> vertices, Color color);
inline void ChangeMeshSize(Mesh& mesh, Vec2 size) {
    SetRectVertexPositions(mesh.vertices, size);
}
inline void ChangeMeshColor(Mesh& mesh, Color color) {
    SetRectVertexColors(mesh.vertices, color);
}

/// Writes where each corner of the turned swatch lies on the canvas, from 0 to 1, so that a shader can sample
/// canvas-wide textures under it.
void UpdateMeshUV2(Mesh& mesh, Vec2 swatchSize, Vec2 swatchPosition, float rotation, Vec2 canvasSize,
                   Vec2 canvasPosition);
void UpdateMeshUV3(Mesh& mesh, Vec2 uv);

/// `position`, plus `offset` turned by the angle of that sine and cosine.
inline Vec2 SetCoords(Vec2 position, Vec2 offset, float sinAlfa, float cosAlfa) {
    return position + Vec2(offset.x * cosAlfa - offset.y * sinAlfa, offset.x * sinAlfa + offset.y * cosAlfa);
}

}  // namespace Kelvara::Games::Painting::Utils::PaintingMeshUtil
