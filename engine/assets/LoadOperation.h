#pragma once

#include <functional>

#include "engine/assets/LoadHandle.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// What the copies of one `LoadHandle` share.
struct LoadOperation {
    enum class Status { Pending, Succeeded, Failed, Released };

    Status status = Status::Pending;
    std::string address;
    std::uint64_t dueFrame = 0;
    /// Does the work, or some of it; true once it is done. Throws on a fault.
    std::function<bool(LoadOperation&)> step;
    Event<const LoadHandle&> completed;

    std::shared_ptr<DataAsset> asset;
    Ref<Scene> scene;
    Ref<Object> instance;
};

}  // namespace Engine
