#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/content/Game-CreativeColouring/CreativeColoringLogic.h"
#include "app/content/Game-CreativeColouring/UI/UIToolButton.h"
#include "app/core/UI/GeneralUIButton.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::CreativeColoring {

/// Loads the record and its page, or failing that the fallback's, and builds the canvases.
class StateLoad final : public Component {
public:
    ActivityData* _activityData = nullptr;
    CreativeColouringData* _data = nullptr;
    AssetReferenceDataConfigActivity _debugPageConfigAssetReference;
    GameEvent_Void* _eventSceneReady = nullptr;
    Ref<GeneralUIButton> _backButton;
    Ref<UIToolButton> _defaultBrush;
    Ref<Object> _paintingContainer;
    /// Makes an object with a `PaintingCanvasController`.
    std::shared_ptr<Template> _canvasTemplate;

    void UE_TransitionAnimationComplete();
    void Continue() { _logic->ContinueToIntro(); }

protected:
    void OnCreate() override;

private:
    /// Loads a record and then its page, and calls `handler` with whether both arrived.
    void LoadPage(const AssetReference& record, void (StateLoad::*handler)(bool));
    /// Hands `page` to `then` once the pictures asked for after the first `since` have gone up.
    Routine AwaitPictures(std::uint64_t since, std::shared_ptr<PageConfig> page,
                          std::function<void(std::shared_ptr<PageConfig>)> then);
    void LoadDebugConfig();
    void HandleConfigLoaded(bool succeeded);
    void HandleDebugConfigLoaded(bool succeeded);
    void Initalise();
    void ClearCanvases() const;
    void SetDefaults() const;

    Ref<CreativeColoringLogic> _logic;
    std::shared_ptr<DataConfigGameCreativeColouring> _activityConfig;
    std::shared_ptr<PageConfig> _pageConfig;
    AssetReferenceDataConfigActivity _gameConfigAssetReference;
    AssetReference _pageAssetReference;
};

}  // namespace TL::World::CreativeColoring
