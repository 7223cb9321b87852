#pragma once

#include "app/content/Game-DressingUp/States/StateBase.h"
#include "core/AudioManager/AudioBus.h"
#include "core/GameEvents/GameEvents.h"

namespace TL::World::GameDressingUp {

/// Admires the outfit and reports the visit. Dressing up earns no reward.
class StateComplete final : public StateBase {
public:
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _voFeedbackHe, _voFeedbackShe, _voFeedbackNeutral;
    /// Optional.
    GameEvent_String* _eventProfileActivityCompleted = nullptr;

protected:
    void OnEnable() override;

private:
    const AudioConfigAssetReference& Feedback() const;
};

}  // namespace TL::World::GameDressingUp
