#pragma once

#include "app/content/Game-SortingExpress/States/SE_StateBase.h"
#include "core/GameEvents/GameEvents.h"
#include "engine/animation/Animator.h"

namespace TL::World::Game::SortingExpress {

/// Praises the child and, unless that was the last round, sends the train off for the next.
class SE_StateRoundComplete final : public SE_StateBase {
public:
    SE_GameData* _gameData = nullptr;
    AudioConfigAssetReference _wellDone, _encourage;
    Ref<Object> _train;
    Ref<Animator> _trainAnimation;
    GameEvent_Void* _destroyItemsEvent = nullptr;

    void OnTrainAnimationFinished() { CleanUpRound(); }
    void MoveOn() { _logic->GoToLoadAssets(); }
    void LoadNextRound() { _logic->GoToLoadAssets(); }

    void GoToNextState() override { _logic->GoToEndOfGame(); }
    void GoToPreviousState() override { _logic->GoToGameInteraction(); }

protected:
    void OnEnable() override;

private:
    void CheckEndOfGame();
    void MoveTrain();
    void CleanUpRound();
};

}  // namespace TL::World::Game::SortingExpress
