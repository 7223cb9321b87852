#pragma once

#include <memory>
#include <vector>

#include "app/content/ArchiveMenu/ArchiveMenuButton.h"
#include "app/content/ArchiveMenu/ArchiveMenuData.h"
#include "core/SceneLoadManager/GameEvent_SceneLoad.h"
#include "engine/animation/Tween.h"
#include "engine/ui/ScrollView.h"

namespace TL::World::ArchiveMenu {

/// A tab: a row of items, one of which is selected, centred and shown in the tab's tile. Entering it selects the item
/// selected last if it is in this row, and otherwise the first.
class ArchiveStateBase : public Component {
public:
    static constexpr float SCROLL_TIME = 0.5f;

    ArchiveMenuData* _data = nullptr;
    ArchiveMenuState _stateID = ArchiveMenuState::StateVideos;
    /// What the tile's play button launches; the video tabs have none.
    AssetReference _targetScene;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;
    Ref<ScrollView> _menuScrollRect;
    std::vector<Ref<ArchiveMenuButton>> _menuButtons;

    bool CheckHasCompletedActivity(const std::string& activityID) const;
    void UE_LaunchActivity();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// A selection clears the tile, gives it the item's icon and, once the item's record has loaded, updates it.
    virtual void ClearContent() {}
    virtual void UpdateContent(const std::shared_ptr<DataConfigActivity>& /*config*/) {}
    virtual void SetThumbnail(const SpritePtr& /*sprite*/) {}

    static void LogConfigFailure();

    AssetReferenceDataConfigActivity _currentAssetReference;

private:
    ArchiveMenuButton* LastButton() const;
    void HandleButtonClick(ArchiveMenuButton& button);
    void SetupLast();
    void SetupButton(ArchiveMenuButton& button);
    void LoadContent();
    void HandleConfigLoaded(const LoadHandle& handle);
    void FocusButton(ArchiveMenuButton& target);
    void ClearCurrentContent();

    LoadHandle _currentLoadHandle;
    std::shared_ptr<DataConfigActivity> _activeConfig;
    TweenId _scrollTween{};
};

}  // namespace TL::World::ArchiveMenu
