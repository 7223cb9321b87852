#pragma once

#include <memory>
#include <string>

#include "app/content/Pathway/Events/GameEventPathwayItem.h"
#include "app/content/Pathway/Items/DisplayObjects/ItemDisplayBase.h"
#include "app/core/Data/DataConfigs/DataConfigBase.h"
#include "core/AudioManager/AudioBus.h"
#include "core/Characters/CharacterAnimation.h"
#include "engine/input/PointerEvents.h"

namespace TL::World::Pathway {

using Kelvara::Core::Characters::CharacterTouchHeight;

constexpr bool IsVideo(ContentType content) {
    return content >= ContentType::Video && content <= ContentType::VideoLearnToDraw;
}

/// A place on a hub: something to tap, and the content that it leads to.
class ItemLocation final : public Component, public IPointerHandler {
public:
    Ref<ItemDisplayBase> _itemDisplay;
    ContentType _contentType = ContentType::None;
    /// The text under which the profile holds this content as completed.
    std::string _contentID;
    AssetReferenceDataConfig _dataConfigAssetReference;
    GameEventPathwayItem* eventItemInteraction = nullptr;
    AudioBus* _audioBus = nullptr;
    CharacterTouchHeight touchHeight = CharacterTouchHeight::Mid;

    const AssetReferenceDataConfig& dataConfigAssetReference() const { return _dataConfigAssetReference; }
    /// Null until the record has loaded.
    const std::shared_ptr<DataConfigActivity>& dataConfigActivity() const { return _dataConfigActivity; }
    ContentType contentType() const { return _contentType; }
    const std::string& contentID() const { return _contentID; }
    bool isInteractable() const { return bool(_itemDisplay); }
    bool isVisible() const { return _itemDisplay && _itemDisplay->GetObject().IsActive(); }
    float animationDuration() const { return _itemDisplay ? _itemDisplay->animationDuration() : 0; }

    /// Sets the display up and starts to load the record.
    void Init(bool completed, bool isVisible);
    /// The place's answer to the character's touch.
    void DoInteraction();
    void PlayFavouriteThingAudioIfPressent() const;

    void OnPointerClick(const PointerEvent&) override { eventItemInteraction->Raise(*this); }

private:
    void LoadActivityData();
    void OnActivityDataLoadComplete(const LoadHandle& load);

    std::shared_ptr<DataConfigActivity> _dataConfigActivity;
    bool _completed = false;
    LoadHandle _loadHandleSO;
};

}  // namespace TL::World::Pathway
