#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Draws that are recorded now and run by `Graphics::Execute`. Consecutive draws with one material go out as one.
/// Vertices are copied when recorded; a material's properties are read when the buffer runs. Once it has grown, a
/// buffer allocates nothing.
class CommandBuffer final : public Referable {
public:
    explicit CommandBuffer(std::string name) : _name(std::move(name)) {}

    std::string _name;

    /// Until this is called, draws go to the screen.
    void SetRenderTarget(std::shared_ptr<RenderTexture> target);
    /// The part of the world that fills the target. Until this is called, it is what the current camera sees.
    void SetView(const Rect& view);
    void DrawMesh(const Mesh& mesh, const Matrix& transform, const std::shared_ptr<Material>& material);
    void Clear();

    /// A run of `Vertices`, in world space, that is drawn in one call.
    struct Batch {
        std::shared_ptr<RenderTexture> target;
        std::optional<Rect> view;
        std::shared_ptr<Material> material;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }

private:
    std::vector<Batch> _batches;
    std::vector<Vertex> _vertices;
    std::shared_ptr<RenderTexture> _target;
    std::optional<Rect> _view;
    bool _stateChanged = true;
};

}  // namespace Engine
