/*
 * Builds the parts of a canvas, with `AddRect` as the common base: shapes add an image to its
 * rectangle, and labels add text. The references returned let a caller adjust a part after it is
 * built. Localised copy is a label with a font loader added to the same object.
 */
#include "app/core/UI/Panels.h"

#include "app/core/Fonts/LocalizedTextFont.h"
#include "core/Localization/CopyLocalizationHelper.h"

namespace TL::UI {

namespace {

Image& AddShape(Object& object, const char* sprite, Color colour) {
    auto& image = object.Add<Image>();
    image._sprite = LoadSprite(sprite);
    image._color = colour;
    return image;
}

}  // namespace

Object& AddScreenCanvas(Scene& scene) {
    Object& canvas = scene.Create("UI");
    canvas.Add<Canvas>();
    return canvas;
}

Object& AddRect(Object& parent, std::string name, const Layout& layout, Vec2 position) {
    Object& object = parent.Create(std::move(name), position);
    object._layout = layout;
    return object;
}

Image& AddPanel(Object& parent, std::string name, const Layout& layout, Vec2 position) {
    // White leaves the sprite's own colours as they are, while pills and rounded boxes are tinted
    // with the colour given.
    Image& panel = AddShape(AddRect(parent, std::move(name), layout, position), "ui/panel", Color::White());
    panel._raycastTarget = true;
    return panel;
}

Image& AddPill(Object& parent, std::string name, const Layout& layout, Color colour, Vec2 position) {
    return AddShape(AddRect(parent, std::move(name), layout, position), "ui/pill", colour);
}

Image& AddRoundedBox(Object& parent, std::string name, const Layout& layout, Color colour, Vec2 position) {
    return AddShape(AddRect(parent, std::move(name), layout, position), "ui/rounded", colour);
}

Text& AddLabel(Object& parent, std::string name, std::string text, const LabelOptions& options) {
    auto& label = AddRect(parent, std::move(name), options.layout, options.position).Add<Text>();
    label._text = std::move(text);
    // Without `bold`, the text keeps its default font.
    if (options.bold) label._font = LoadFont("fonts/Bold");
    label._fontSize = options.fontSize;
    label._color = options.colour;
    label._alignment = options.alignment;
    return label;
}

Text& AddCopy(Object& parent, const std::string& key, const LabelOptions& options) {
    // The words are looked up once, here. Only the font is bound to later updates.
    Text& label = AddLabel(parent, key, Kelvara::CopyLocalizationHelper::GetLocalizedCopy(key), options);
    auto& font = label.GetObject().Add<LocalizeTextFontEvent>();
    font._assetReference._key = options.bold ? "bold" : "regular";
    // The capture refers to the text component itself, not to the local name, so it still holds
    // after this function returns, for as long as the label exists.
    font._onUpdateAsset.Bind(label, [&label](const std::shared_ptr<Font>& localised) { label._font = localised; });
    return label;
}

}  // namespace TL::UI
