/*
 * Turns taps into walks, and arrivals into launched content. A tap sets or clears `targetItem` and
 * starts a walk. OnEvent_TargetReached then either lets the character idle or runs the touch
 * routine, which ends in Launch. `_isInteractive` guards both tap handlers: it closes when an
 * interactable place is reached, and Resume opens it again.
 */
#include "app/content/Pathway/States/StateUserControl.h"

namespace TL::World::Pathway {

void StateUserControl::OnEnable() {
    _characterIsMoving = false;
    Resume();
}

void StateUserControl::OnDisable() {
    _isInteractive = false;
    if (_help) _help->Stop();
}

void StateUserControl::Resume() {
    _isInteractive = true;
    _help->Reset();
}

void StateUserControl::OnEvent_UserInteraction(Vec3 targetPos) {
    if (!_isInteractive) return;
    _help->Tapped();
    // Forgets a place picked by an earlier tap, so that arriving on open ground launches nothing.
    _data->targetItem = nullptr;
    StartCharacterMoving(targetPos);
}

void StateUserControl::OnEvent_ActivityInteraction(const Ref<ItemLocation>& itemLocation) {
    if (!_isInteractive) return;
    _help->Tapped();
    _data->targetItem = itemLocation;
    _data->activityData().SetAssetReference(itemLocation->dataConfigAssetReference().Address());
    const Vec3 place = itemLocation->GetObject().WorldPosition();
    // With a place at x 12 and an offset of 1.5, the character heads for x 10.5.
    StartCharacterMoving({place.x - _characterTargetOffsetX, place.y, 0});
}

void StateUserControl::StartCharacterMoving(Vec3 targetPos) {
    _help->Stop();
    const auto direction = targetPos.x > _data->characterGO->WorldPosition().x ? CharacterMoveDirection::Right
                                                                               : CharacterMoveDirection::Left;
    _data->characterDirection = direction;
    _data->characterNavAgent->SetDestination(targetPos);
    // A new target in the same direction only moves the destination. The animation starts afresh
    // when the character was standing or turns round.
    if (!_characterIsMoving || direction != _currentCharacterDirection) {
        _data->character->PlayMove(direction, 1);
        _characterIsMoving = true;
        _currentCharacterDirection = direction;
    }
    _eventHeadTowardsTarget->Raise();
}

void StateUserControl::OnEvent_TargetReached() {
    _characterIsMoving = false;
    _eventStoreCharacterPosition->Raise(_data->characterPosition());

    const Ref<ItemLocation> place = _data->targetItem;
    if (!place || !place->isInteractable()) {
        _help->Reset();
        return _data->character->PlayIdle();
    }
    _help->Stop();
    _isInteractive = false;
    _data->character->PlayTouch(CharacterMoveDirection::Right, place->touchHeight);
    StartRoutine(ActivateActivityAfterInteraction(place));
}

Routine StateUserControl::ActivateActivityAfterInteraction(Ref<ItemLocation> place) {
    // With a delay of 0.5 and a duration of 2, the place answers after 0.5 seconds and its content
    // launches after 2.5.
    co_await Seconds(_activityActivationDelay);
    const float duration = place->animationDuration();  // Read first: the interaction shortens it.
    place->DoInteraction();
    co_await Seconds(duration);
    Launch(*place);
}

void StateUserControl::Launch(const ItemLocation& place) {
    const ContentType content = place.contentType();
    if (IsVideo(content)) {
        _eventLoadVideo->Raise();
        // The video counts as completed once its load has been requested, not when it has been
        // watched.
        return _eventProfileActivityCompleted->Raise(place.contentID());
    }
    switch (content) {
        case ContentType::Pathway: return _eventLoadScene->Raise();
        case ContentType::GameOrderOfHue:
        case ContentType::GameDressingUp:
        case ContentType::GameCreativeColouring:
        case ContentType::GameSortingExpress:
        case ContentType::GameColourMixing: return _eventLoadGame->Raise();
        case ContentType::FavouriteThing: _eventProfileActivityCompleted->Raise(place.contentID()); break;
        default: Log::Error("[{}]: Unable to activate activity, activity not found {}", Name(), EnumName(content));
    }
    // Reached only when no load was requested. The load branches return earlier and leave taps
    // blocked until the state is enabled again.
    Resume();
}

}  // namespace TL::World::Pathway
