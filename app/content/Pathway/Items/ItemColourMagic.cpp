/*
 * Gives a place's sprites their colour, either at once or after a sound and a timed transition.
 * Colourise stores the colour, Transition shows the animated sprites and waits, and
 * ChangeSpriteColours finishes both ways by raising Event_Complete.
 */
#include "app/content/Pathway/Items/ItemColourMagic.h"

namespace TL::World::Pathway {

namespace {

constexpr std::string_view MaterialColour = "_Color";

}  // namespace

void ItemColourMagic::Colourise(Color colour, bool instant) {
    // Kept in a field because the transition reads it again after its wait, when this call has
    // long returned.
    _colour = colour;
    if (instant) return ChangeSpriteColours();
    _audioBus->DispatchPlay(_sfxColourMagic);
    StartRoutine(Transition());
}

Routine ItemColourMagic::Transition() {
    for (const auto& animator : _transitionAnimators) ShowTransition(animator);
    co_await Seconds(_transitionDuration);
    // The transition sprites go in the same step as the real ones take the colour, with no wait in
    // between.
    HideTransitions();
    ChangeSpriteColours();
}

// A missing animator or sprite is logged and skipped, and the remaining ones still play.
void ItemColourMagic::ShowTransition(const Ref<Animator>& animator) const {
    if (!animator) return Log::Warning("[ItemColourMagic] Transition Renderer is null: {}", Name());
    auto* renderer = animator->GetObject().Get<SpriteRenderer>();
    if (!renderer) return Log::Warning("[ItemColourMagic] Transition Sprite Renderer is null: {}", animator->Name());

    renderer->_color = _colour;
    if (renderer->_material) renderer->_material->SetColor(MaterialColour, _colour);
    animator->GetObject().SetActive(true);
    animator->Play(ANIMATOR_TRANSITION);
}

void ItemColourMagic::HideTransitions() const {
    for (const auto& animator : _transitionAnimators) {
        if (animator) animator->GetObject().SetActive(false);
    }
}

void ItemColourMagic::ChangeSpriteColours() {
    for (const auto& renderer : _spriteRenderers) {
        if (!renderer) {
            Log::Info("[ItemColourMagic] Sprite Renderer is null: {}", Name());
            continue;
        }
        renderer->_color = _colour;
        renderer->GetObject().SetActive(true);
        // Only a material with "Multiply" in its name, in exactly that case, has its own colour
        // set too; the others rely on the renderer's colour.
        if (renderer->_material && renderer->_material->_name.find("Multiply") != std::string::npos) {
            renderer->_material->SetColor(MaterialColour, _colour);
        }
        if (auto* mask = renderer->GetObject().Get<SpriteMask>()) mask->SetEnabled(false);
    }
    // Raised even if the list is empty or holds null entries, so a listener is not left waiting.
    Event_Complete.Raise();
}

}  // namespace TL::World::Pathway
