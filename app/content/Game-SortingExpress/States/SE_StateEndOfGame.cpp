/*
 * Chains the farewell clips through their completion callback, then reports the finished activity,
 * raises the reward event and, after a delay, leaves the scene.
 */
#include "app/content/Game-SortingExpress/States/SE_StateEndOfGame.h"

#include "app/core/Data/ActivityFrame.h"

namespace TL::World::Game::SortingExpress {

void SE_StateEndOfGame::OnEnable() {
    PlayEndGameVO();
    _celebrateParticles->Play();
    _gameData->TrainDriver().PlayReactionSuccess(CharacterMoveDirection::None);
}

void SE_StateEndOfGame::PlayEndGameVO() {
    // The counter is tested before it grows, so the train leaves with the second clip. With three
    // clips, IsVOFinished sees 1, 2 and 3, and the third call goes on to ReturnToPathway.
    if (_playedClips++ == 1) {
        _trainAnimation->Play("TrainAnimation-Outro");
        _gameData->TrainDriver().PlayWave();
    }
    Play(_endOfGame, {*this, &SE_StateEndOfGame::IsVOFinished});
}

void SE_StateEndOfGame::IsVOFinished() {
    if (_playedClips >= _endOfGameAC->totalReferences()) return ReturnToPathway();
    PlayEndGameVO();
}

void SE_StateEndOfGame::ReturnToPathway() {
    if (_profileActivityCompletedEvent) _profileActivityCompletedEvent->Raise(_gameData->DataConfig().label());
    _profileReleaseRewardEvent->Raise();
    CallAfter(1, &SE_StateEndOfGame::TriggerSceneLoad);
}

void SE_StateEndOfGame::TriggerSceneLoad() {
    ReturnFromFinishedGame(*this, _loadDataState->ActivityData(), *_eventSceneLoad, fmt::format("[{}]:", Name()));
}

}  // namespace TL::World::Game::SortingExpress
