#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace Engine {

/// Owns the loaded scenes and runs their components' per-frame hooks.
class SceneTree final {
public:
    SceneTree();
    ~SceneTree();

    /// A new, empty scene that is not yet activated.
    Scene& CreateScene(std::string name);
    /// Disables the scene now and destroys it at the end of the frame.
    void Unload(Scene& scene);

    /// In the order they were made; a scene that is being unloaded is no longer among them.
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return _scenes; }
    Scene* FindScene(std::string_view name) const;
    /// The scene in front of the player; null when it has gone.
    Scene* ActiveScene() const { return _activeScene.Get(); }
    void SetActiveScene(Scene& scene) { _activeScene = scene; }
    /// A scene that is always active, for objects that outlive scene changes.
    Scene& LastingScene();

    /// Every `T` in the loaded scenes, those on inactive objects included.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& scene : _scenes) scene->Root().Collect(all);
        return all;
    }

    // The frame's phases, run by `Application`.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();
    void UnloadAll();

private:
    friend class Component;
    friend class Object;

    void Enlist(Component& component);
    void RunHook(void (Component::*hook)());

    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _activeScene;
    Ref<Scene> _lastingScene;
    std::vector<Ref<Component>> _running;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<std::unique_ptr<Object>> _detachedObjects;
    std::vector<std::unique_ptr<Scene>> _unloadedScenes;
};

}  // namespace Engine
