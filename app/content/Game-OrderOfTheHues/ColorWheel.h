#pragma once

#include "app/content/Game-OrderOfTheHues/OrderOfTheHuesData.h"
#include "app/content/Game-OrderOfTheHues/SegmentGroup.h"
#include "core/AudioManager/AudioBus.h"
#include "engine/animation/Animator.h"
#include "engine/scene/StateMachine.h"

namespace TL::World::GameOrderOfTheHues {

/// Takes its colours from each round, and moves with the game's states.
class ColorWheel final : public Component {
public:
    static constexpr std::string_view ANIMATOR_REVEAL_SHOW = "Reveal-Show";
    static constexpr std::string_view ANIMATOR_POSITION_IN = "Position-In";
    static constexpr std::string_view ANIMATOR_SPIN = "Spin";
    static constexpr std::string_view ANIMATOR_POSITION_OUT = "Position-Out";

    OrderOfTheHuesData* _data = nullptr;
    /// Its states are the layouts, each named by its number of segments.
    Ref<StateMachine> _segmentStateMachine;
    Ref<ParticleSystem> _particles;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxSwooshUp;
    AudioConfigAssetReference _sfxSpin;

    /// The segments that are missing in this round; there are none to ask for before the first.
    const std::vector<Ref<SegmentDropZone>>& targets() const { return _targetSegmentGroup->targets(); }

    void UpdateColors();
    void UpdateParticleColors();
    void PlayAnimation(std::string_view trigger) { _animator->SetTrigger(trigger); }
    void PlayParticles();
    void StopParticles();
    void PlaySFXSwooshUp() { _audioBus->DispatchPlay(_sfxSwooshUp); }
    void PlaySFXSpin() { _audioBus->DispatchPlay(_sfxSpin); }

protected:
    void OnCreate() override { _animator = GetObject().Get<Animator>(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleDataUpdated();
    void HandleStateChange(State state);

    Ref<SegmentGroup> _targetSegmentGroup;
    Ref<Animator> _animator;
};

}  // namespace TL::World::GameOrderOfTheHues
