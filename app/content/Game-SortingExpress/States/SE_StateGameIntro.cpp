/*
 * Runs two chains: sound leads from the train's noise to the spoken lines, while the end of the
 * train's animation reveals the items and moves on.
 */
#include "app/content/Game-SortingExpress/States/SE_StateGameIntro.h"

#include "app/content/Game-SortingExpress/Interaction/DraggableItem.h"

namespace TL::World::Game::SortingExpress {

void SE_StateGameIntro::OnEnable() {
    _trainAnimation->Play("TrainAnimation-Intro");
    Play(_trainSound, {*this, &SE_StateGameIntro::PlayTrainArrivedVO});
}

void SE_StateGameIntro::PlayTrainArrivedVO() {
    Play(_sortingExpressArrived, {*this, &SE_StateGameIntro::PlayStartSorting});
    _gameData->TrainDriver().PlayWave();
}

void SE_StateGameIntro::PlayStartSorting() {
    if (!_isFirstTimePlaying->Value()) return;
    _isFirstTimePlaying->SetValue(false);
    Play(_gameExplainer);
}

void SE_StateGameIntro::OnTrainIntroFinished() {
    StartRoutine(RevealItems());
}

Routine SE_StateGameIntro::RevealItems() {
    // A stored 1 means the second layout, as SE_StateLoadAssets writes it.
    for (const Ref<Object>& place : _currentItemPositionOption->Value() == 1 ? _items01 : _items00) {
        if (DraggableItem* item = DraggableItem::At(*place)) item->StartRoutine(item->RandomReveal());
    }
    // A fixed wait: the reveals run as routines of the items themselves and are not awaited here.
    co_await Seconds(2);
    GoToNextState();
}

}  // namespace TL::World::Game::SortingExpress
