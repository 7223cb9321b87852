/*
 * Takes a tab's item from selection to loaded record. Enabling the tab and clicking a button both
 * end in SetupButton, which notes the item in the shared menu data, shows its icon, starts loading
 * its record and scrolls the row to it. The record arrives later in HandleConfigLoaded and reaches
 * the subclass through UpdateContent. A click and disabling both go through ClearCurrentContent,
 * so the old item's tile and load are gone before another item is set up.
 */
#include "app/content/ArchiveMenu/States/ArchiveStateBase.h"

#include "app/core/UI/UIExtensions.h"
#include "engine/ui/Canvas.h"

namespace TL::World::ArchiveMenu {

bool ArchiveStateBase::CheckHasCompletedActivity(const std::string& activityID) const {
    return _data->profileData().HasCompletedPathwayActivity(activityID);
}

void ArchiveStateBase::UE_LaunchActivity() {
    _eventSceneLoad->Raise(_targetScene, true, false, true);
}

void ArchiveStateBase::OnEnable() {
    Log::Info("[ArchiveStateBase] OnEnable");
    if (_menuButtons.empty()) return;
    // The remembered item counts only if the data's current state is this tab's and a button in
    // the row has its id. Otherwise the first button's content is stored, for SetupLast to find
    // through LastButton.
    if (_data->currentState() != _stateID || !LastButton()) {
        _data->SetContent(_menuButtons.front()->assetReference(), _menuButtons.front()->id());
    }
    for (const auto& button : _menuButtons) button->Event_Click.Bind(*this, &ArchiveStateBase::HandleButtonClick);
    SetupLast();
}

void ArchiveStateBase::OnDisable() {
    ClearCurrentContent();
    for (const auto& button : _menuButtons) {
        if (button) button->Event_Click.Unbind(*this);
    }
}

ArchiveMenuButton* ArchiveStateBase::LastButton() const {
    for (const auto& button : _menuButtons) {
        if (button->id() == _data->lastContentID()) return button.Get();
    }
    return nullptr;
}

// The item already shown is no special case: clicking it clears the tile and loads its record
// again.
void ArchiveStateBase::HandleButtonClick(ArchiveMenuButton& button) {
    ClearCurrentContent();
    SetupButton(button);
}

void ArchiveStateBase::SetupLast() {
    Log::Info("[ArchiveStateVideo] Setup Last");
    if (ArchiveMenuButton* button = LastButton()) SetupButton(*button);
}

void ArchiveStateBase::SetupButton(ArchiveMenuButton& button) {
    Log::Info("[ArchiveStateVideo] Setup Button: {}", button.Name());
    _currentAssetReference = button.assetReference();
    _data->SetContent(button.assetReference(), button.id());
    // The icon is set before the load starts, so the tile has a picture while the record is on its
    // way, and keeps it if the load fails.
    SetThumbnail(button.thumbnailSprite());
    LoadContent();
    FocusButton(button);
}

void ArchiveStateBase::LoadContent() {
    if (!_currentAssetReference.IsValid()) return Log::Error("[ArchiveStateVideo] Config is not a vaild addressable");
    _currentLoadHandle = _currentAssetReference.LoadAsync();
    _currentLoadHandle.OnCompleted({*this, &ArchiveStateBase::HandleConfigLoaded});
}

void ArchiveStateBase::HandleConfigLoaded(const LoadHandle& handle) {
    _activeConfig = handle.Result<DataConfigActivity>();
    if (!_activeConfig) return LogConfigFailure();
    UpdateContent(_activeConfig);
}

void ArchiveStateBase::LogConfigFailure() {
    Log::Error("[ArchiveStateVideo] Config failed to load");
}

void ArchiveStateBase::FocusButton(ArchiveMenuButton& target) {
    Log::Info("[ArchiveStateVideo] Focus Button: {}", target.Name());
    // The centre measured below is only right for a finished layout, so the canvases are fitted
    // and the row is rebuilt first.
    Canvas::FitAll();
    if (!_menuScrollRect) return;
    LayoutGroup::RebuildAll(_menuScrollRect->GetObject());

    // The target's centre is measured while no button has focus, and the target gains it
    // afterwards, so nothing that Focus changes can enter into the measurement.
    for (const auto& button : _menuButtons) button->Unfocus();
    const float to =
        UIExtensions::GetNormalizedCenterPosition(*_menuScrollRect, target.rectTransform(), Axis::Horizontal);
    const float from = _menuScrollRect->NormalizedPosition(Axis::Horizontal);
    // The new scroll starts from where the row stands now, so a click during a scroll redirects it
    // without a jump. Were the old tween left running, both would set the row's position.
    CancelTween(_scrollTween);
    target.Focus();

    ScrollView& row = *_menuScrollRect;
    const Callback<float> scroll(row,
                                 [&row](float position) { row.SetNormalizedPosition(Axis::Horizontal, position); });
    _scrollTween = TweenValue(GetObject(), from, to, SCROLL_TIME, scroll).SetEase(Ease::InOutSine).Id();
}

void ArchiveStateBase::ClearCurrentContent() {
    ClearContent();
    // Releasing cancels a load that is under way, so a late record never reaches the next item's tile.
    _currentLoadHandle.Release();
    _activeConfig = nullptr;
}

}  // namespace TL::World::ArchiveMenu
