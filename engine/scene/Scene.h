#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace Engine {

/// A tree of objects that is loaded and unloaded as one. Nothing in it runs until it is activated.
class Scene final : public Referable {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _root->_name; }
    Object& Root() const { return *_root; }
    Object& Create(std::string name, Vec2 position = {0, 0}) const { return _root->Create(std::move(name), position); }

    /// Creates and enables the active objects, in hierarchy order.
    void Activate() const { _root->SetActive(true); }
    bool IsActive() const { return _root->IsActive(); }

private:
    std::unique_ptr<Object> _root;
};

}  // namespace Engine
