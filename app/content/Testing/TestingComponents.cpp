#include "app/content/Testing/TestingComponents.h"

#include "core/SceneLoadManager/SceneLoadManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneTree.h"

namespace TL {

namespace {

/// Does for a scene what the scene load manager, which does not know of it, would have done.
class DirectlyLoadedScene final : public Component {
public:
    void E_OnSceneReady() {
        // A second sceneReady is ignored, so loadingComplete goes out once for each directly
        // loaded scene.
        if (std::exchange(_isReady, true)) return;
        CallAfter(0, "Complete", [] { App().Shared<SceneChannels>().loadingComplete.Raise(); });
    }
    // This is how a directly opened scene gives way to a later ordinary load.
    void E_OnScreenCovered() { App().Scenes().Unload(GetObject().GetScene()); }

private:
    bool _isReady = false;
};

class DirectSceneLoader final : public DataAsset {
public:
    void Load(const AssetReference& scene) {
        _load = App().Assets().LoadScene(scene.Address(), AssetLibrary::Activation::Deferred);
        _load.OnCompleted({*this, &DirectSceneLoader::Replace});
    }

private:
    void Replace(const LoadHandle& load) {
        // A failed load leaves the open scenes as they were.
        if (!load.Succeeded()) return;
        Scene& scene = *load.LoadedScene();
        SceneTree& tree = App().Scenes();
        const Scene* lasting = &tree.LastingScene();
        std::vector<Scene*> replaced;
        for (const auto& open : tree.Loaded()) {
            const bool lasts =
                open.get() == lasting || open->Root().GetInChildren<Kelvara::Core::Loading::SceneLoadManager>();
            if (open.get() != &scene && !lasts) replaced.push_back(open.get());
        }
        // Unloading waits until the loop above is over, because it may change the list that the
        // loop walks through.
        for (Scene* old : replaced) tree.Unload(*old);

        auto& channels = App().Shared<SceneChannels>();
        Object& object = scene.Create("Directly Loaded");
        object.SetSiblingIndex(0);
        auto& standIn = object.Add<DirectlyLoadedScene>();
        // Both listeners must be in place before Activate, since a scene may raise sceneReady from
        // its own OnStart, as the testing menu does.
        Listen(channels.sceneReady, standIn, &DirectlyLoadedScene::E_OnSceneReady);
        Listen(channels.loadingAnimationReady, standIn, &DirectlyLoadedScene::E_OnScreenCovered);
        scene.Activate();
        tree.SetActiveScene(scene);
    }

    LoadHandle _load;
};

}  // namespace

void LoadSceneDirectly(const AssetReference& scene) {
    if (scene.IsValid()) App().Shared<DirectSceneLoader>().Load(scene);
}

void World::CreativeColoring::Testing::TestingSceneSelectionButton::OnPointerClick(const PointerEvent&) {
    // Set first, so that the new scene finds its record. With an empty _sceneRef the click does
    // only this, and another handler loads the scene.
    _activityData->SetAssetReference(_activityConfig);
    LoadSceneDirectly(_sceneRef);
}

}  // namespace TL

void Kelvara::Core::Loading::Example::ExampleMenu::UE_LoadGame() {
    _gameEventSceneLoad->Raise(_gameScene, true, false, true);
    // Stands in for the signal that the slow scene does not give, 5 seconds after the request.
    CallAfter(5, &ExampleMenu::DispatchFakeSceneReady);
}
