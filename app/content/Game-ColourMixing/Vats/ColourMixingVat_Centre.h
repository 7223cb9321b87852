/*
 * Keeps the latest mix in the centre vat and plays what happens to it. Two pivots and the magic
 * object carry the moving parts, while the tank's own paint is switched on when a run of paint has
 * ended.
 */
#pragma once

#include "app/content/Game-ColourMixing/Vats/ColourMixingVat.h"
#include "engine/animation/Animator.h"

namespace TL::World::Game::ColourMixing {

/// The vat that holds the latest mix.
class ColourMixingVat_Centre final : public ColourMixingVat {
public:
    static constexpr std::string_view COLOUR_MAGIC_ANIMATION = "ColourMixing-ColourMagic";

    Ref<Object> _mixAnimationPivot;
    Ref<Object> _addMoreAnimationPivot;
    Ref<Object> _colourMagic;
    Ref<Animator> _colourMagicAnimator;

    // A mix of the colour already held is passed over, so Hold runs only for a change.
    void UpdateVat(const ColourMixingColour& colour) {
        if (colour.ColourName != VatColour().ColourName) Hold(colour);
    }

    void OnPlayMixAnimation() { _animator->MixAnimation(*_mixAnimationPivot); }
    void OnMixAnimationComplete() { _tankColourPivot->SetActive(true); }
    void OnPlayAddMoreAnimation() { _animator->AddMoreAnimation(*_addMoreAnimationPivot); }
    void OnAddMoreAnimationComplete() { _tankColourPivot->SetActive(true); }
    void OnPlayColourMagicAnimation() {
        // The object is active only from here until the completion handler below.
        _colourMagic->SetActive(true);
        _colourMagicAnimator->Play(COLOUR_MAGIC_ANIMATION);
    }
    void OnColourMagicAnimationComplete() { _colourMagic->SetActive(false); }
};

}  // namespace TL::World::Game::ColourMixing
