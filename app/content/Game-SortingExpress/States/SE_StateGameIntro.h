/*
 * Declares the state between setting up a round and sorting, with its sounds and both sets of item
 * places.
 */
#pragma once

#include "app/content/Game-SortingExpress/States/SE_StateBase.h"
#include "app/core/Utils/SharedValues.h"
#include "engine/animation/Animator.h"

namespace TL::World::Game::SortingExpress {

/// The train steams in and the items pop up.
class SE_StateGameIntro final : public SE_StateBase {
public:
    SE_GameData* _gameData = nullptr;
    AudioConfigAssetReference _trainSound, _sortingExpressArrived, _gameExplainer;
    Ref<Animator> _trainAnimation;
    /// The places of each layout.
    std::vector<Ref<Object>> _items00, _items01;
    // Selects `_items01` when it is 1 and `_items00` for any other value.
    IntSO* _currentItemPositionOption = nullptr;
    // Cleared when the explainer starts, so later rounds skip it.
    BoolSO* _isFirstTimePlaying = nullptr;

    // The one way on to RevealItems, independent of the sound callbacks.
    void OnTrainIntroFinished();

    void GoToNextState() override { _logic->GoToGameInteraction(); }
    void GoToPreviousState() override { _logic->GoToLoadAssets(); }

protected:
    void OnEnable() override;

private:
    void PlayTrainArrivedVO();
    void PlayStartSorting();
    Routine RevealItems();
};

}  // namespace TL::World::Game::SortingExpress
