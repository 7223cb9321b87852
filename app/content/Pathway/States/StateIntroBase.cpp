#include "app/content/Pathway/States/StateIntroBase.h"

namespace TL::World::Pathway {

void StateIntroBase::OnEnable() {
    _help->Setup(false);
    _cameraController->CentreOnTargets();
    RaiseSceneLoadedEvent();
    // The first scene of all has no loading transition to wait for.
    if (_pathwayData->activityData().previousSceneType() == ContentType::None && TakeStart()) DoStart();
}

void StateIntroBase::OnDisable() {
    // Nothing can cut an entry line, so one that ran on would silence the next scene's first words.
    if (std::exchange(_hasStarted, false) && _voIndex < std::ssize(_vo)) _audioBus->DispatchStop(_vo[_voIndex]);
}

void StateIntroBase::UE_SceneTransitionComplete() {
    if (TakeStart()) DoStart();
}

void StateIntroBase::SetCharacterPosition(Vec3 position) {
    _pathwayData->characterNavAgent->Warp(position);
    Log::Info("[StateIntroBase] Character Spawn Position: {}", ToText(position));
    _cameraController->CentreOnTargets();
}

void StateIntroBase::DoStart() {
    StartVO();
    ShowCharacter();
}

void StateIntroBase::StartVO() {
    _voIndex = 0;
    PlayVO();
}

void StateIntroBase::PlayVO() {
    if (!IsActiveAndEnabled()) return;  // A line can end after its state was left.
    if (_voIndex >= std::ssize(_vo)) return VOComplete();
    _audioBus->DispatchPlay(_vo[_voIndex], 0, {*this, &StateIntroBase::HandleVOComplete});
}

void StateIntroBase::HandleVOComplete() {
    ++_voIndex;
    PlayVO();
}

}  // namespace TL::World::Pathway
