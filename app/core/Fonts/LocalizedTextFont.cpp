/*
 * Looks up the locale's font by key and passes it to whoever subscribes, which is how the two
 * components get theirs on being enabled.
 */
#include "app/core/Fonts/LocalizedTextFont.h"

#include "engine/assets/Localisation.h"

namespace TL {

void LocalizedTextFont::Subscribe(Callback<const std::shared_ptr<Font>&> handler) {
    _assetChanged.Bind(std::move(handler));
    const auto table = App().Shared<Localisation>().Table("FontAssetTable");
    // Without the table or the key, nothing is raised and the handler isn't called.
    if (const auto address = table ? table->Find(_key) : std::nullopt) _assetChanged.Raise(LoadFont(*address));
}

void LocalizeTextFontEvent::OnEnable() {
    _assetReference.Subscribe({*this, [this](const std::shared_ptr<Font>& font) { _onUpdateAsset.Raise(font); }});
}

void DefaultTextFont::OnEnable() {
    localizedFont.Subscribe({*this, [this](const std::shared_ptr<Font>& font) { _font = font; }});
}

}  // namespace TL
