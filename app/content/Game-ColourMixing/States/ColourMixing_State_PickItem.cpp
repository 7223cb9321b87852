/*
 * Chooses the starting vat set, loads the items and runs the choice made with the random machine.
 * Begin opens the scene once every load has reported back, whether it worked or not. Each landing
 * replaces _currentItem, and only the tick hands it to the driver, where the reveal later picks it
 * up. Copies of the item then go on the screens while the camera moves to the mixing view.
 */
#include "app/content/Game-ColourMixing/States/ColourMixing_State_PickItem.h"

#include "app/content/Game-ColourMixing/Machine/Item_Controller.h"
#include "app/core/Data/ActivityFrame.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::Game::ColourMixing {

void ColourMixing_State_PickItem::OnEnable() {
    Object& otherVats = UseVats(*_logic, _logic->GameData().CYMEnabled());
    // The unused set is moved below the floor almost at once, so that it can rise from there if
    // the mode is changed.
    TweenMoveY(otherVats, VAT_HIDDEN_YPOSITION, 0.01f);
    LoadItems();
}

void ColourMixing_State_PickItem::OnDisable() {
    ColourMixing_StateBase::OnDisable();
    for (const auto& reference : _assetsToRelease) reference.ReleaseAsset();
}

void ColourMixing_State_PickItem::LoadItems() {
    // The full list is stored before the first load starts, so a load that completes at once
    // cannot match the count early. The same list is released in OnDisable.
    _assetsToRelease = _logic->GameData().Items();
    // With no loads there would be no completion to call Begin.
    if (_assetsToRelease.empty()) return Begin();
    for (const auto& reference : _assetsToRelease) {
        reference.LoadAsync().OnCompleted({*this, &ColourMixing_State_PickItem::HandleItemLoaded});
    }
}

void ColourMixing_State_PickItem::HandleItemLoaded(const LoadHandle& load) {
    const auto item = load.Result<Template>();
    if (!item || !item->TryInstantiate(*_itemsParent)) Log::Error("Unable to load item asset");
    // Failures are counted as well, or one bad asset would keep Begin from running. With three
    // items and one failure the count still reaches 3, and two items are on offer.
    OnItemLoaded();
}

void ColourMixing_State_PickItem::OnItemLoaded() {
    if (++_loadedItemsCount == _assetsToRelease.size()) Begin();
}

void ColourMixing_State_PickItem::Begin() {
    // Checked before the scene is reported ready, so an empty machine is never shown as playable.
    if (_itemsParent->Children().empty()) {
        Log::Error("[{}] There is no item to colour", Name());
        GiveUpScene();
        return;
    }
    _itemsCreatedEvent->Raise();
    _eventSceneReady->Raise();
    PlayOnShotAudio(_musicAudioReference);
    PlayMultipleAudio(_voIntroAssetReferences);
    _interactionIsEnabled->SetValue(true);
}

void ColourMixing_State_PickItem::LandedRandomItem(Object& item) {
    _currentItem = item;
    const ColourMixing_Item& data = item.Get<Item_Controller>()->ItemData();
    PlayMultipleAudio({data.UseAn ? _voItemNameIntroAn : _voItemNameIntroA, data.NameVO},
                      {*this, &ColourMixing_State_PickItem::ItemVOComplete});
    _skipStateButton->Show();
    _interactionIsEnabled->SetValue(true);
    _eventLanded.Raise();
}

void ColourMixing_State_PickItem::OnSkipState() {
    if (!_interactionIsEnabled->Value()) return;
    _interactionIsEnabled->SetValue(false);
    _logic->CurrentItem = _currentItem;
    // Otherwise the end of the faded item name could start the continue prompt over the next line.
    DropPendingSteps();
    FadeVoice(_voGroup, 0);
    TransitionToNextState();
}

void ColourMixing_State_PickItem::TransitionToNextState() {
    PlayOnShotAudio(_voLetsGetMixing);
    for (const auto& screen : _screens) {
        // The copy stays inactive until BuildItem has filled it, so a half-built item does not
        // appear on the screen.
        Object& copy = screen->CreateInactive(_currentItem->_name);
        BuildItem(copy, _currentItem->Get<Item_Controller>()->ItemData());
        copy.SetActive(true);
    }
    _hideRandomMachineEvent->Raise();
    _showRandomMachineLeverEvent->Raise(false);
    TweenColor(*_darkOverlay, Color::Clear(), CAMERA_MOVE_TIMING).SetEase(Ease::InSine);
    MoveCamera(CAMERA_END_POSITION, CAMERA_END_SIZE, CAMERA_MOVE_TIMING,
               {*this, &ColourMixing_State_PickItem::GoToNextState});
    _skipStateButton->Hide();
}

}  // namespace TL::World::Game::ColourMixing
