/*
 * Turns JSON files into item templates and shows an item as three sprite layers for colour,
 * overlay and face. The path runs from `RegisterItems` through `ReadItem` to `BuildItem`, which
 * adds the layers with the sleeping face and the item's first colour. The colour and overlay
 * sprites follow in `OnStart`. `SetItemColour` later tints the colour layer and wakes the face.
 */
#include "app/content/Game-ColourMixing/Machine/Item_Controller.h"

#include "engine/assets/AssetLibrary.h"

namespace TL::World::Game::ColourMixing {

namespace {

constexpr Color Uncoloured = Color::FromHex(0xe4e1ea);

ColourMixing_Item ReadItem(const JsonNode& json) {
    // The lambda keeps its own copy of the folder name, so a `drawing` of "a/b" makes
    // `layer("tint")` load "a/b/tint".
    const auto layer = [drawing = json["drawing"].As<std::string>()](const char* name) {
        return App().Assets().LoadNow<Sprite>(drawing + "/" + name);
    };
    return {.ItemName = json["itemName"].As<std::string>(),
            .Colour = {ColourMixingColourName::NoResult, Uncoloured},
            .ColourLayer = layer("tint"),
            .OverlayLayer = layer("overlay"),
            .NameVO = json["nameVO"].As<std::string>(),
            .UseAn = json["useAn"].Or(false),
            .AsleepFace = layer("asleep"),
            .AwakeFace = layer("awake")};
}

}  // namespace

void Item_Controller::OnStart() {
    _colourLayer->_sprite = _itemData.ColourLayer;
    _overlayLayer->_sprite = _itemData.OverlayLayer;
}

void Item_Controller::SetItemColour(const ColourMixingColour& colour) {
    _itemData.Colour = colour;
    _colourLayer->_color = colour.Colour;
    _faceLayer->_sprite = _itemData.AwakeFace;
}

void Item_Controller::SetSortingOrder(int order) {
    for (const auto& layer : {_colourLayer, _overlayLayer, _faceLayer}) layer->_sortingOrder = order;
}

void BuildItem(Object& object, const ColourMixing_Item& item) {
    auto& controller = object.Add<Item_Controller>();
    // `OnStart` takes its sprites from this copy, so it has to be filled in before the component
    // starts.
    controller._itemData = item;
    controller._colourLayer = object.Create("Colour").Add<SpriteRenderer>();
    controller._colourLayer->_color = item.Colour.Colour;
    controller._overlayLayer = object.Create("Overlay").Add<SpriteRenderer>();
    controller._faceLayer = object.Create("Face").Add<SpriteRenderer>();
    controller._faceLayer->_sprite = item.AsleepFace;
}

void RegisterItems(AssetLibrary& library) {
    library.RegisterFolder("data/mixing-items", ".json", "mixing-item/", [](const std::filesystem::path& file) {
        // The file is parsed when the template is made, not when it is used. The builder keeps the
        // parsed item, and each object built from it gets a copy, so colouring one leaves the
        // others grey.
        return std::make_shared<Template>([item = ReadItem(JsonNode::FromFile(file))](Object& object) {
            BuildItem(object, item);
            object._scale = {0, 0};
        });
    });
}

}  // namespace TL::World::Game::ColourMixing
