#pragma once

#include "app/content/Game-SortingExpress/States/SE_StateBase.h"

namespace TL::World::Game::SortingExpress {

/// A spoken welcome. Play goes straight from the record to the first round, so only a step back leads here.
class SE_Intro final : public SE_StateBase {
public:
    AudioConfigAssetReference _introAudio;

    void GoToNextState() override { _logic->GoToLoadAssets(); }

protected:
    void OnEnable() override { Play(_introAudio, {*this, &SE_Intro::GoToNextState}); }
};

}  // namespace TL::World::Game::SortingExpress
