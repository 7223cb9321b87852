#pragma once

#include <vector>

#include "engine/platform/Application.h"

namespace Engine {

/// The components of one kind that are running, in the order they were enabled. Each adds and removes itself.
template <class T>
class Running final {
public:
    static const std::vector<Ref<T>>& All() { return App().Shared<Running>()._all; }
    static void Add(T& component) { App().Shared<Running>()._all.emplace_back(component); }
    static void Remove(T& component) { std::erase(App().Shared<Running>()._all, Ref<T>(component)); }

private:
    std::vector<Ref<T>> _all;
};

}  // namespace Engine
