#pragma once

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/base/Event.h"

namespace Engine {

class Object;
class Scene;
struct LoadOperation;

/// One request for an asset, and one hold on it. Copies stand for the same request. The hold ends with `Release` or
/// with the last copy, so a handle kept in a component needs no releasing.
class LoadHandle final {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<LoadOperation> operation) : _operation(std::move(operation)) {}

    /// Started and not released.
    bool IsValid() const;
    bool IsDone() const;
    bool Succeeded() const;

    /// Calls back when the load ends, well or badly; at once if it already has. Releasing cancels the call.
    void OnCompleted(Callback<const LoadHandle&> callback) const;

    /// Null unless the load succeeded and the asset is a `T`.
    template <class T>
    std::shared_ptr<T> Result() const {
        return std::dynamic_pointer_cast<T>(Asset());
    }
    /// What `AssetLibrary::LoadScene` made.
    Scene* LoadedScene() const;
    /// What `AssetLibrary::InstantiateAsync` made.
    Object* Instance() const;

    /// Ends the hold. For a scene, that unloads it; merely dropping a scene's handle does not.
    void Release();

private:
    std::shared_ptr<DataAsset> Asset() const;

    std::shared_ptr<LoadOperation> _operation;
};

}  // namespace Engine
