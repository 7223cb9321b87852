/*
 * Owns the scenes and drives component hooks over one list of running components, which Enlist
 * fills. Doomed objects, components and scenes are queued, and RunDestruction runs their remaining
 * hooks before it frees anything. RunStarts has to come before the update phases of a frame,
 * because a component that has not been started gets no update.
 */
#include "engine/scene/SceneTree.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

SceneTree::SceneTree() = default;
SceneTree::~SceneTree() = default;

Scene& SceneTree::CreateScene(std::string name) {
    return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void SceneTree::Unload(Scene& scene) {
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    if (place == _scenes.end()) return;
    _unloadedScenes.push_back(std::move(*place));
    _scenes.erase(place);
    // The root has no parent to be detached from, so it is ended by its flag, which disables the
    // whole tree at once. The scene itself lives on in _unloadedScenes.
    scene.Root()._ended = true;
    scene.Root().RefreshActivity();
}

Scene* SceneTree::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

Scene& SceneTree::LastingScene() {
    if (!_lastingScene) {
        _lastingScene = CreateScene("Lasting");
        _lastingScene->Activate();
    }
    return *_lastingScene;
}

void SceneTree::Enlist(Component& component) {
    if (!std::exchange(component._listed, true)) _running.emplace_back(component);
}

void SceneTree::RunStarts() {
    // The list may grow on the way: what a first-frame hook enables is started in the same frame.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        Component* component = _running[i].Get();
        // Marked as started before the call, so OnStart cannot run twice.
        if (component && component->_running && !std::exchange(component->_wasStarted, true)) component->OnStart();
    }
}

void SceneTree::RunUpdates() {
    RunHook(&Component::OnUpdate);
}

void SceneTree::RunLateUpdates() {
    RunHook(&Component::OnLateUpdate);
}

void SceneTree::RunHook(void (Component::*hook)()) {
    // The count is taken once, so a component enlisted by a hook waits for a later phase.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        Component* component = _running[i].Get();
        if (component && component->_running && component->_wasStarted) (component->*hook)();
    }
}

void SceneTree::RunDestruction() {
    // Hooks may doom more. Nothing is freed until they have all run, so each can still reach its neighbours.
    std::vector<std::unique_ptr<Scene>> endedScenes;
    std::vector<Ref<Component>> endedComponents;
    while (!_doomedComponents.empty() || !_doomedObjects.empty() || !_unloadedScenes.empty()) {
        // Each list is swapped out before its hooks run, so what they doom lands in a fresh list
        // and the outer loop takes another turn.
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (component) endedComponents.emplace_back(component)->EndLifeCycle();
        }
        for (const auto& object : std::exchange(_doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
        for (auto& scene : std::exchange(_unloadedScenes, {})) {
            endedScenes.emplace_back(std::move(scene))->Root().EndComponents();
        }
    }
    // Components go before objects and scenes, as removal needs the object that holds them.
    for (const auto& component : endedComponents) {
        if (component) component->GetObject().RemoveComponent(*component);
    }
    _detachedObjects.clear();
    if (!endedScenes.empty()) {
        endedScenes.clear();
#if defined(__GLIBC__)
        // A scene leaves most of the heap free in pieces, which the allocator would otherwise keep for itself.
        malloc_trim(0);
#endif
    }

    std::erase_if(_running, [](const Ref<Component>& component) {
        // Clearing the mark along with the entry lets a disabled component be enlisted again
        // later.
        if (component) component->_listed = component->_running;
        return !component || !component->_running;
    });
}

void SceneTree::UnloadAll() {
    while (!_scenes.empty()) Unload(*_scenes.back());
    RunDestruction();
}

}  // namespace Engine
