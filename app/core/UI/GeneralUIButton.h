#pragma once

#include <vector>

#include "app/core/UI/Palette.h"
#include "core/AudioManager/AudioBus.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/ParticleSystem.h"

namespace TL::UI {

/// The app's button. It pops in and out, and answers a press with a squeeze, particles and a sound. Being shown and
/// being enabled are separate: a disabled button can stay in sight. `app/core/UI/Buttons.h` builds its look.
class GeneralUIButton : public Component, public IPointerHandler {
public:
    static constexpr float DOWN_SCALE = 0.95f;
    static constexpr float ANIMATION_DOWN_TIME = 0.05f;
    static constexpr float ANIMATION_UP_TIME = 0.25f;
    static constexpr float ANIMATION_SHOW_TIME = 0.25f;
    static constexpr float ANIMATION_HIDE_TIME = 0.25f;
    /// Where the shadow rests while the button is up.
    static constexpr float SHADOW_UP_Y = -4;

    /// Every accepted click, before `_eventPressed`.
    Event<> Event_Click;

    bool _hideOnAwake = true;
    bool _showOnStart = true;
    float _showStartDelay = 0;
    bool _canUpdateColor = true;
    Color _colour;
    Ref<ParticleSystem> _particles;
    /// The face, which is what scales. The shadow, the shading and the particles are optional.
    Ref<Object> _innerTransform;
    Ref<Object> _shadowTransform;
    Ref<Object> _shadingUpTransform;
    Ref<Object> _shadingDownTransform;
    /// The parts whose image takes `_colour`.
    std::vector<Ref<Object>> _colorTransforms;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _voClick;
    AudioConfigAssetReference _sfxShow;
    AudioConfigAssetReference _sfxPress;
    /// What the button does.
    Event<> _eventPressed;

    /// Enables the button and pops it in, even when it is showing already.
    void Show();
    void Show(float delay);
    /// Disables a showing button and pops it out.
    void Hide();
    bool IsShowing() const { return _isShowing; }

    void Enable();
    /// Touches pass through it.
    void Disable();
    bool AcceptsPresses() const { return _isEnabled; }

    /// Fades to the colour while showing, else takes it at once.
    void SetColor(Color colour);
    void UpdateColours(bool transition);
    /// Does what the button does, with no sound, animation or `Event_Click`.
    void ForceSelect() { _eventPressed.Raise(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    void PlaySFXPress() const { Play(_sfxPress); }
    void PlaySFXShow() const { Play(_sfxShow); }
    void PlayVOClick() const { Play(_voClick); }
    void CancelRevealTween() const;
    void CancelPressTweens() const;

    bool _isEnabled = true;
    bool _isShowing = false;
    bool _pointerIsDown = false;

private:
    void Play(const AudioConfigAssetReference& sound) const;
    void SetAcceptsPresses(bool accepts);
    void AnimatePress(bool down) const;
    void SnapToRest() const;
};

}  // namespace TL::UI
