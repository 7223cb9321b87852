/*
 * Answers questions about a load, and ends it, through the operation that the copies of a handle
 * share. A release through one copy therefore ends the hold for all of them. Results stay null
 * until AssetLibrary::CompleteLoads has marked the operation as succeeded.
 */
#include "engine/assets/LoadHandle.h"

#include "engine/assets/LoadOperation.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneTree.h"

namespace Engine {

using Status = LoadOperation::Status;

bool LoadHandle::IsValid() const {
    return _operation && _operation->status != Status::Released;
}

bool LoadHandle::IsDone() const {
    return IsValid() && _operation->status != Status::Pending;
}

bool LoadHandle::Succeeded() const {
    return _operation && _operation->status == Status::Succeeded;
}

void LoadHandle::OnCompleted(Callback<const LoadHandle&> callback) const {
    if (IsDone()) {
        callback(LoadHandle(_operation));  // A copy, as the callback may overwrite this handle.
    } else if (IsValid()) {
        _operation->completed.Bind(std::move(callback));
    }
}

std::shared_ptr<DataAsset> LoadHandle::Asset() const {
    return Succeeded() ? _operation->asset : nullptr;
}

Scene* LoadHandle::LoadedScene() const {
    return Succeeded() ? _operation->scene.Get() : nullptr;
}

Object* LoadHandle::Instance() const {
    return Succeeded() ? _operation->instance.Get() : nullptr;
}

void LoadHandle::Release() {
    // Emptied first, so that a second Release, or one that comes back here while the scene
    // unloads, returns at once.
    const auto operation = std::exchange(_operation, nullptr);
    if (!operation) return;
    // CompleteLoads drops a pending operation once it sees this.
    operation->status = Status::Released;
    operation->completed.Clear();
    operation->asset.reset();
    if (const Ref<Scene> scene = std::exchange(operation->scene, nullptr)) App().Scenes().Unload(*scene);
}

}  // namespace Engine
