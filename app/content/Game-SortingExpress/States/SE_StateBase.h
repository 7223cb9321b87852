#pragma once

#include "app/content/Game-SortingExpress/Data/SE_GameData.h"
#include "app/content/Game-SortingExpress/SE_Logic.h"

namespace TL::World::Game::SortingExpress {

/// A state's entry action is its `OnEnable`, and its exit action its `OnDisable`.
class SE_StateBase : public Component {
public:
    Ref<SE_Logic> _logic;

    virtual void GoToNextState() { Log::Info("NEXT"); }
    virtual void GoToPreviousState() { Log::Info("BACK"); }

protected:
    void Play(const AudioConfigAssetReference& sound, const Callback<>& onComplete = {}) const {
        _logic->AudioBus().DispatchPlay(sound, 0, onComplete);
    }
};

}  // namespace TL::World::Game::SortingExpress
