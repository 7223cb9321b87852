#pragma once

#include <memory>
#include <string>

#include "core/Core.h"
#include "engine/ui/Text.h"

namespace TL {

using ResponseEventTextFont = Event<const std::shared_ptr<Font>&>;

/// Names a font by its key in the locale's "FontAssetTable".
class LocalizedTextFont final {
public:
    std::string _key = "regular";

    /// The handler is told the current locale's font at once. The locale holds for the whole run.
    void Subscribe(Callback<const std::shared_ptr<Font>&> handler);
    void Unsubscribe(const Referable& owner) { _assetChanged.Unbind(owner); }

private:
    ResponseEventTextFont _assetChanged;
};

/// Passes the locale's font to `_onUpdateAsset` whenever it is enabled.
class LocalizeTextFontEvent final : public Component {
public:
    LocalizedTextFont _assetReference;
    ResponseEventTextFont _onUpdateAsset;

protected:
    void OnEnable() override;
    void OnDisable() override { _assetReference.Unsubscribe(*this); }
};

/// Holds a screen's usual font, so that it stays loaded while the texts that use it come and go.
class DefaultTextFont final : public Component {
public:
    LocalizedTextFont localizedFont;
    bool updateExistingText = true;

protected:
    void OnEnable() override;
    void OnDisable() override { localizedFont.Unsubscribe(*this); }

private:
    std::shared_ptr<Font> _font;
};

}  // namespace TL
