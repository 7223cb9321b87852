#pragma once

#include "app/content/Game-OrderOfTheHues/DraggableContainer.h"
#include "app/content/Game-OrderOfTheHues/States/StateBase.h"

namespace TL::World::GameOrderOfTheHues {

/// The child's turn: judges each drop until the wheel is whole.
class StateInteraction final : public StateBase {
public:
    Ref<DraggableContainer> _draggableContainer;
    Ref<ColorWheel> _colorWheel;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _voSuccess;
    AudioConfigAssetReference _voFail;
    AudioConfigAssetReference _sfxSuccess;
    AudioConfigAssetReference _sfxFail;

    /// Right when the finger lifted on the character's own segment, or just over its border.
    void HandleTintlingDropped(DraggableTintling& character);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleSuccessVOComplete() { CheckComplete(); }
    void CheckComplete();
};

}  // namespace TL::World::GameOrderOfTheHues
