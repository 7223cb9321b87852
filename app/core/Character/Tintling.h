#pragma once

#include "characters/CharacterType.h"
#include "characters/TintlingCharacter.h"

namespace TL {

/// Props are worn in a paler shade of their wearer, so that they show against its body.
constexpr float PropPaleness = 0.4f;

struct TintlingOptions {
    enum class Entrance {
        /// There from the first frame.
        Standing,
        /// Pops in by itself, after `popInDelay`.
        PopIn,
        /// Unseen until its first action, usually `PlayPopIn`.
        Hidden,
    };

    Entrance entrance = Entrance::Standing;
    float popInDelay = 1;
    /// Adds the prop slots and a `CharacterPropController`, which puts on the saved outfit.
    bool outfit = false;
    bool shadow = true;
    /// Of the whole character, which is one `SortingGroup`.
    int sortingOrder = 10;
};

/// Makes `object`, which must not be active yet, a Tintling: 3.2 units tall and 3.3 from hand to hand, with its origin
/// between its feet. Set the object's scale before it is activated, or scale a parent: every action restores it.
TintlingCharacter& BuildTintling(Object& object, CharacterType colour, const TintlingOptions& options = {});

/// "Tintling-Red": a template of a hidden Tintling in its outfit.
std::string TintlingTemplateAddress(CharacterType colour);

/// Registers the twenty templates, the info records ("characters/red") and the props ("props/top-hat").
void RegisterTintlings(AssetLibrary& library);

}  // namespace TL
