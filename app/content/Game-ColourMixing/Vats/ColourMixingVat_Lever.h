#pragma once

#include "app/content/Game-ColourMixing/Vats/ColourMixingVat_Side.h"
#include "app/content/Game-ColourMixing/Vats/Lever_Animation.h"

namespace TL::World::Game::ColourMixing {

/// Pours more of a side vat's colour. It is out only while the vat holds some, and wiggles to be noticed.
class ColourMixingVat_Lever final : public Component, public IPointerHandler {
public:
    static constexpr float WIGGLE_WAIT_TIME = 5;

    Ref<ColourMixingVat_Side> _vat;
    Ref<Object> _box;
    Ref<Object> _stick;
    Ref<Collider2D> _collider;
    Lever_Animation* _animator = nullptr;
    BoolSO* _interactionIsEnabled = nullptr;
    GameEvent_String* _leverPulledEvent = nullptr;

    void OnShowLevers(bool show);
    /// Each is for the named vat's lever alone, and turns the interaction switch on unless the lever comes out.
    void OnShowLever(const std::string& vatName);
    void OnHideLever(const std::string& vatName);
    void PlayPullDownAnimation();
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Show();
    void Hide();
    Routine WiggleTimer();
    Routine PauseWiggle();

    bool _isHidden = true;
    bool _wiggle = false;
};

}  // namespace TL::World::Game::ColourMixing
