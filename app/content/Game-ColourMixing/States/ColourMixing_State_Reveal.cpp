/*
 * Clears the vats away, puts the mixed colour on the chosen item and presents it on a rising
 * platform. Each stage starts from the end of a tween or of the closing speech: floor closed, item
 * placed, platform up, outro finished. CurrentItem must have been set by the item choice before
 * this state begins.
 */
#include "app/content/Game-ColourMixing/States/ColourMixing_State_Reveal.h"

#include "app/content/Game-ColourMixing/Machine/Item_Controller.h"
#include "app/content/Game-ColourMixing/States/VatSets.h"
#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

void ColourMixing_State_Reveal::OnEnable() {
    PlayOnShotAudio(_sfxHideVats);
    TweenMoveY(_logic->Vats(), VatSets::VAT_HIDDEN_YPOSITION, 2).SetEase(Ease::InCubic);
    // The floor waits out the 2 seconds in which the vats sink, then closes in 1, so the item is
    // placed after 3.
    TweenMoveY(*_emptyFloor, VatSets::VAT_SHOWN_YPOSITION, 1)
        .SetDelay(2)
        .SetEase(Ease::OutCubic)
        .OnComplete({*this, &ColourMixing_State_Reveal::LoadItem});
}

void ColourMixing_State_Reveal::LoadItem() {
    Object& object = *_logic->CurrentItem;
    auto& item = *object.Get<Item_Controller>();
    // The colour must be set before the save below, which reads it from the item's data.
    item.SetItemColour(_logic->CentreVat().VatColour());
    item.SetSortingOrder(ITEM_SORTING_ORDER);
    object.SetParent(*_itemParent, Object::Keep::LocalTransform);
    // The position and scale it had in the machine give way to the platform's origin and normal
    // size.
    object._position = {0, 0, 0};
    object._scale = {1, 1};
    _profileDoSaveColouredItem->Raise({item.ItemData().ItemName, item.ItemData().Colour.ColourName});

    MoveCamera(CAMERA_END_YPOSITION, CAMERA_END_SIZE, CAMERA_MOVE_TIMING);
    Reveal();
}

void ColourMixing_State_Reveal::Reveal() {
    PlayOnShotAudio(_voFunSurprise);
    TweenMoveX(*_doors[0], -DOOR_OPEN_POSITION, DOOR_OPEN_TIMING).SetEase(Ease::InOutCubic);
    TweenMoveX(*_doors[1], DOOR_OPEN_POSITION, DOOR_OPEN_TIMING).SetEase(Ease::InOutCubic);
    // The platform starts when the doors are fully open, at 1 second, and arrives at 3.
    TweenMoveY(*_platform, PLATFROM_END_YPOSITION, PLATFROM_MOVE_TIMING)
        .SetDelay(DOOR_OPEN_TIMING)
        .SetEase(Ease::OutQuad)
        .OnComplete({*this, &ColourMixing_State_Reveal::Celebrate});
    PlayOnShotAudio(_sfxOpenDoors, {}, DOOR_OPEN_TIMING);
}

void ColourMixing_State_Reveal::Celebrate() {
    _rewardParticles->Play();
    _eventRevealed.Raise();
    PlayMultipleAudio(_voOutro, {*this, &ColourMixing_State_Reveal::GameComplete});
}

void ColourMixing_State_Reveal::GameComplete() {
    // This event may be left unset, while the reward event is raised without a check and must be
    // set.
    if (_profileActivityCompletedEvent) _profileActivityCompletedEvent->Raise(_logic->GameData().DataConfig()->_label);
    _profileReleaseRewardEvent->Raise();
    GoToNextState();
}

}  // namespace TL::World::Game::ColourMixing
