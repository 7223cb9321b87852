/*
 * Sets up one tappable place and answers the character's touch. Init readies the display, then
 * starts loading the place's record. The completion callback stores that record, and the
 * favourite-thing line is read from it, so a touch that comes earlier animates the display but
 * speaks nothing.
 */
#include "app/content/Pathway/Items/ItemLocation.h"

#include "app/core/Data/DataConfigs/DataConfigPathway.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::Pathway {

void ItemLocation::Init(bool completed, bool isVisible) {
    _completed = completed;
    if (_itemDisplay) {
        _itemDisplay->Init(completed);
        _itemDisplay->GetObject().SetActive(isVisible);
    }
    LoadActivityData();
}

void ItemLocation::LoadActivityData() {
    const std::string& address = _dataConfigAssetReference.Address();
    // A place without a usable record is logged and left with a null record; its display has
    // already been set up by then and still works.
    if (!_dataConfigAssetReference.IsValid() || !App().Assets().Contains(address)) {
        return Log::Info("[ItemLocation] Data Config Asset Reference for {} is invalid: {}", Name(), _contentID);
    }
    try {
        _loadHandleSO = App().Assets().Load(address);
    } catch (const std::exception&) {
        return Log::Info("[ActivityLocation] Failed to load asset. Asset={}", address);
    }
    _loadHandleSO.OnCompleted({*this, &ItemLocation::OnActivityDataLoadComplete});
}

void ItemLocation::OnActivityDataLoadComplete(const LoadHandle& load) {
    if (!load.Succeeded()) return Log::Error("error loading.");
    _dataConfigActivity = load.Result<DataConfigActivity>();
}

void ItemLocation::DoInteraction() {
    if (!_itemDisplay) return;
    _itemDisplay->Interaction();
    PlayFavouriteThingAudioIfPressent();
}

void ItemLocation::PlayFavouriteThingAudioIfPressent() const {
    // The cast gives null both for a record that has not loaded and for one of another kind, so
    // one check covers both.
    const auto* thing = dynamic_cast<const DataConfigFavouriteThing*>(_dataConfigActivity.get());
    if (_contentType != ContentType::FavouriteThing || !thing || !_audioBus) return;
    if (const auto& line = thing->favouritePathwayTemplateInteractionVO(); line.IsValid()) {
        _audioBus->DispatchPlay(line.Address());
    }
}

}  // namespace TL::World::Pathway
