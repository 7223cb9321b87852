/*
 * Gives the states a common way to reach one another: a state calls a `GoTo` method, and the state
 * machine changes to the object in the matching field. The machine and these fields must be filled
 * before the first change.
 */
#pragma once

#include "core/AudioManager/AudioBus.h"
#include "engine/render/Camera.h"
#include "engine/scene/StateMachine.h"

namespace TL::World::Game::SortingExpress {

/// Drives the scene: the states ask it for one another.
class SE_Logic final : public Component {
public:
    TL::AudioBus* _audioBus = nullptr;
    Ref<StateMachine> _stateMachine;
    // The objects that carry the states, one for each `GoTo` method.
    Ref<Object> _loadData, _intro, _loadAssets, _gameIntro, _gameInteraction, _roundComplete, _endOfGame;

    TL::AudioBus& AudioBus() const { return *_audioBus; }
    Engine::Camera* Camera() {
        // Searches again as long as no camera has been found.
        if (!_camera) _camera = Engine::Camera::Main();
        return _camera.Get();
    }

    void GoToLoadData() { _stateMachine->ChangeState(_loadData); }
    void GoToIntro() { _stateMachine->ChangeState(_intro); }
    void GoToLoadAssets() { _stateMachine->ChangeState(_loadAssets); }
    void GoToGameIntro() { _stateMachine->ChangeState(_gameIntro); }
    void GoToGameInteraction() { _stateMachine->ChangeState(_gameInteraction); }
    void GoToRoundComplete() { _stateMachine->ChangeState(_roundComplete); }
    void GoToEndOfGame() { _stateMachine->ChangeState(_endOfGame); }

protected:
    void OnStart() override { Camera(); }

private:
    Ref<Engine::Camera> _camera;
};

}  // namespace TL::World::Game::SortingExpress
