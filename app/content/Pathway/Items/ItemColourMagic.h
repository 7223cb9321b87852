#pragma once

#include <vector>

#include "core/AudioManager/AudioBus.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace TL::World::Pathway {

/// Turns a place from grey to its colour.
class ItemColourMagic final : public Component {
public:
    static constexpr std::string_view ANIMATOR_TRANSITION = "Transition";

    /// The sprites have taken the colour.
    Event<> Event_Complete;
    /// Each shares its object with a sprite, which is shown in the colour while the transition runs.
    std::vector<Ref<Animator>> _transitionAnimators;
    float _transitionDuration = 0;
    Ref<Object> _spriteParent;
    /// These take the colour and are activated, and a mask on their object is switched off.
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxColourMagic;

    /// Unless `instant`, the sound and the transition come first.
    void Colourise(Color colour, bool instant);

protected:
    void OnEnable() override { HideTransitions(); }

private:
    Routine Transition();
    void ShowTransition(const Ref<Animator>& animator) const;
    void HideTransitions() const;
    void ChangeSpriteColours();

    Color _colour;
};

}  // namespace TL::World::Pathway
