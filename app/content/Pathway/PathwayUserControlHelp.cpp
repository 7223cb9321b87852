/*
 * Runs two timers that decide when to speak to an idle child and what to say. The voice timer
 * plays a hint and starts again when the line has ended; the tap timer clears the tapped flag,
 * which makes the next hint the one on walking. With the default 4 and 10 seconds, no taps and
 * lines of one second, the walking hint comes at 4, a place's hint at 9, and the walking hint
 * again at 14.
 */
#include "app/content/Pathway/PathwayUserControlHelp.h"

#include <algorithm>

namespace TL::World::Pathway {

void PathwayUserControlHelp::Setup(bool tapped) {
    // GetVOAsset sorts this copy, so the order of the shared list stays as it was.
    _locations = _pathwayData->itemLocations;
    _hasTapped = tapped;
}

void PathwayUserControlHelp::Tapped() {
    StopTappedTimer();
    _hasTapped = true;
}

void PathwayUserControlHelp::Reset() {
    Stop();
    StartTappedTimer();
    StartVOTimer();
}

void PathwayUserControlHelp::Stop() {
    StopTappedTimer();
    StopVOTimer();
}

void PathwayUserControlHelp::StartTappedTimer() {
    StopTappedTimer();
    _tapTimerIsRunning = true;
    CallAfter(_tappedTimeout, &PathwayUserControlHelp::HandleTappedTimerTriggered);
}

void PathwayUserControlHelp::StopTappedTimer() {
    _tapTimerIsRunning = false;
    CancelCalls(&PathwayUserControlHelp::HandleTappedTimerTriggered);
}

void PathwayUserControlHelp::StartVOTimer() {
    // Cancelling first leaves one pending call however often the timer is started.
    StopVOTimer();
    _voTimerIsRunning = true;
    CallAfter(_voTimeout, &PathwayUserControlHelp::HandleVOTimerTriggered);
}

void PathwayUserControlHelp::StopVOTimer() {
    _voTimerIsRunning = false;
    CancelCalls(&PathwayUserControlHelp::HandleVOTimerTriggered);
}

void PathwayUserControlHelp::PlayVO() {
    _audioBus->DispatchPlay(GetVOAsset(), 0, {*this, &PathwayUserControlHelp::HandleVOComplete});
    _pathwayData->character->PlayWave();
}

void PathwayUserControlHelp::HandleVOComplete() {
    // Stop clears the flag, so a line that ends after Stop does not set off another hint.
    if (_voTimerIsRunning) StartVOTimer();
}

AudioConfigAssetReference PathwayUserControlHelp::GetVOAsset() {
    // Speaking the walking hint also sets the flag, so the hint after it is about a place.
    if (!std::exchange(_hasTapped, true)) return _voTapToMoveTheTintling;

    _characterPosition = _pathwayData->characterPosition();
    // Nearest first; places at equal distance keep their order.
    std::ranges::stable_sort(_locations, {}, [this](const Ref<ItemLocation>& place) {
        return glm::distance(_characterPosition, place->GetObject().WorldPosition());
    });
    for (const auto& place : _locations) {
        // A place that is still hidden cannot be tapped, however near it is.
        if (!place->isInteractable() || !place->isVisible()) continue;
        // A place without a hint of its own is passed over for the next nearest.
        if (auto hint = HintFor(place->contentType()); hint.IsValid()) return hint;
    }
    return {};
}

AudioConfigAssetReference PathwayUserControlHelp::HintFor(ContentType content) const {
    switch (content) {
        case ContentType::Pathway: return _voTapOnTheArrowToMeet;
        case ContentType::GameOrderOfHue: return _voTapOnPlinthOrderOfHue;
        case ContentType::GameDressingUp: return _voTapOnHouseToDressup;
        case ContentType::GameCreativeColouring: return _voTapOnPlinthColouring;
        case ContentType::GameSortingExpress: return _voTapOnPlinthSortingExpress;
        case ContentType::FavouriteThing: return _voTapOnAFavouriteThing;
        default: return IsVideo(content) ? _voTapOnPlinthWatchVideo : AudioConfigAssetReference();
    }
}

}  // namespace TL::World::Pathway
