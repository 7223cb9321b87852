#pragma once

#include <string>

#include "app/core/Data/DataConfigs/DataConfigColourMixingColours.h"
#include "core/AudioManager/AudioAssetRefernces.h"
#include "engine/render/Renderer.h"

namespace TL::World::Game::ColourMixing {

/// Something that can be coloured.
struct ColourMixing_Item {
    std::string ItemName;
    /// Pale grey until the reveal.
    ColourMixingColour Colour;
    SpritePtr ColourLayer;
    SpritePtr OverlayLayer;
    AudioConfigAssetReference NameVO;
    /// Its name takes "an" rather than "a".
    bool UseAn = false;
    SpritePtr AsleepFace;
    SpritePtr AwakeFace;
};

/// Shows an item, which sleeps until it is given a colour.
class Item_Controller final : public Component {
public:
    ColourMixing_Item _itemData;
    Ref<SpriteRenderer> _colourLayer;
    Ref<SpriteRenderer> _overlayLayer;
    Ref<SpriteRenderer> _faceLayer;

    const ColourMixing_Item& ItemData() const { return _itemData; }
    void SetItemColour(const ColourMixingColour& colour);
    void SetSortingOrder(int order);

protected:
    void OnStart() override;
};

/// Makes `object`, which must not be active yet, show `item`.
void BuildItem(Object& object, const ColourMixing_Item& item);

/// Makes each file of `assets/data/mixing-items/` the template "mixing-item/NAME", which starts at scale 0.
void RegisterItems(AssetLibrary& library);

}  // namespace TL::World::Game::ColourMixing
