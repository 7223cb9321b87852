/*
 * Declares a navigation button that works out its state on start and again whenever a reward is
 * awarded. A click plays the voice line and then requests the pathway's scene. The profile, the
 * pathway data and the icons must be set before OnStart, which already uses them.
 */
#pragma once

#include "app/content/Pathway/Data/PathwayData.h"
#include "app/core/Profile/ProfileData.h"
#include "core/SceneLoadManager/GameEvent_SceneLoad.h"
#include "engine/render/ParticleSystem.h"

namespace TL::World::Pathway {

// Discovered excludes the current pathway, which has a value of its own.
enum class PathwayNavButtonState { Undiscovered, Discovered, Current };

/// One pathway in the navigation strip. Only a discovered one answers a touch.
class PathwayNavMenuBtn final : public Component, public IPointerHandler {
public:
    // The scale of `_inner` while pressed. Release brings it back to 1.
    static constexpr float DOWN_SCALE = 0.95f;
    // In seconds. The press is five times as fast as the release, 0.05 against 0.25.
    static constexpr float ANIMATION_DOWN_TIME = 0.05f;
    static constexpr float ANIMATION_UP_TIME = 0.25f;

    ProfileData* _profileData = nullptr;
    PathwayData* _pathwayData = nullptr;
    std::shared_ptr<DataConfigPathway> _pathwayConfig;
    // Compared with the character type in PathwayData to tell whether this is the current pathway.
    CharacterType _character = CharacterType::None;
    /// What is pressed down.
    Ref<Object> _inner;
    Ref<Object> _iconCurrent;
    Ref<Object> _iconUndiscovered;
    Ref<Object> _iconDiscovered;
    Ref<ParticleSystem> _particles;
    AudioConfigAssetReference _sfxClick;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _voColour;
    GameEvent_SceneLoad* _eventLoadScene = nullptr;

    /// Works out the state, and shows it.
    void CheckState();
    // Only switches the icons. It does not ask the profile again, so call CheckState after a
    // change there.
    void UpdateState();
    // Which reward it was does not matter, since CheckState reads the profile afresh.
    void UE_RewardAwarded(ProfileProgressRewards) { CheckState(); }
    void Pulse();
    void PlayVOClick() { _audioBus->DispatchPlay(_voColour); }
    void LoadPathway() { _eventLoadScene->Raise(_pathwayConfig->sceneAssetReference(), true, false, true); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override { CheckState(); }

private:
    bool IsDiscovered() const { return _currentState == PathwayNavButtonState::Discovered; }

    // Holds until CheckState has run, so earlier touches are ignored.
    PathwayNavButtonState _currentState = PathwayNavButtonState::Undiscovered;
};

}  // namespace TL::World::Pathway
