#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class Camera;

/// Finds the renderers that a camera shows, and puts them in the order they are drawn. It needs no OpenGL.
class DrawOrder final {
public:
    static constexpr int NoMask = -1;

    /// A mask over an object's children.
    struct InheritedMask {
        const SpriteMask* mask = nullptr;
        Matrix world;
        /// The next one up the hierarchy, as an index into `Masks`.
        int outer = NoMask;
    };

    /// What an object takes over from those above it.
    struct Inheritance {
        Matrix world{1};
        float depth = 0;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool isOnCanvas = false;
        /// The nearest one, as an index into `Masks`.
        int mask = NoMask;
    };

    struct Item {
        Renderer* renderer = nullptr;
        Inheritance inherited;
    };

    /// Without a camera, only canvases are shown. The results hold until the scenes change.
    void Collect(const Camera* camera);
    /// Back to front.
    const std::vector<Item>& Items() const { return _items; }
    const std::vector<InheritedMask>& Masks() const { return _masks; }

private:
    enum class Role { None, Renderer, SortingGroup, Canvas, CanvasGroup, Mask };

    /// One renderer or a whole sorted group: a run of `_items`.
    struct Run {
        int order = 0;
        float depth = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    Role RoleOf(const Component& component);
    void Visit(const Object& object, Inheritance inherited);
    void SortRunsFrom(std::size_t firstRun);

    const Camera* _camera = nullptr;
    std::vector<Item> _items;
    std::vector<Item> _scratch;
    std::vector<Run> _runs;
    std::vector<InheritedMask> _masks;
    /// Casting every component in every frame would cost more than all the rest of the walk.
    std::unordered_map<const std::type_info*, Role> _roles;
};

}  // namespace Engine
