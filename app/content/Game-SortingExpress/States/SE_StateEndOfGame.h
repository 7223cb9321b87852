#pragma once

#include "app/content/Game-SortingExpress/States/SE_StateLoadData.h"
#include "core/AudioManager/AudioConfig.h"
#include "core/SceneLoadManager/GameEvent_SceneLoad.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace TL::World::Game::SortingExpress {

/// Celebrates, sees the train off, reports to the profile and takes the child back.
class SE_StateEndOfGame final : public SE_StateBase {
public:
    SE_GameData* _gameData = nullptr;
    Ref<SE_StateLoadData> _loadDataState;
    /// The configuration of `_endOfGame`, which is played once for each of its clips.
    std::shared_ptr<Kelvara::Audio::AudioConfig> _endOfGameAC;
    AudioConfigAssetReference _endOfGame;
    Ref<ParticleSystem> _celebrateParticles;
    Ref<Animator> _trainAnimation;
    GameEvent_String* _profileActivityCompletedEvent = nullptr;
    GameEvent_Void* _profileReleaseRewardEvent = nullptr;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;

    void GoToPreviousState() override { _logic->GoToRoundComplete(); }

protected:
    void OnEnable() override;

private:
    void PlayEndGameVO();
    void IsVOFinished();
    void ReturnToPathway();
    void TriggerSceneLoad();

    int _playedClips = 0;
};

}  // namespace TL::World::Game::SortingExpress
