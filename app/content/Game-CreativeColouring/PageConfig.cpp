/*
 * Reads pages from JSON into PageConfig assets, and works out where the artwork of each is saved.
 * Colour and id together make the page's name and its file's name, so a saved picture is found
 * again by those two alone.
 */
#include "app/content/Game-CreativeColouring/PageConfig.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonNode.h"

namespace TL::World::CreativeColoring {

namespace {

PaintingPageCanvas ReadCanvas(const JsonNode& json) {
    auto canvas = PaintingPageCanvas::FromDrawing(json["drawing"].As<std::string>());
    // What the file leaves out keeps the value that the canvas came with.
    canvas._saveAndLoad = json["saveAndLoad"].Or(canvas._saveAndLoad);
    canvas._isTransparrent = json["isTransparrent"].Or(canvas._isTransparrent);
    // Giving an outline scale is also what turns the scaling on.
    canvas._scaleOutline = bool(json["outlineScale"]);
    canvas._outlineScale = json["outlineScale"].Or(canvas._outlineScale);
    return canvas;
}

std::shared_ptr<DataAsset> ReadPage(const std::filesystem::path& file) {
    const JsonNode json = JsonNode::FromFile(file);
    auto page = std::make_shared<PageConfig>();
    page->_characterType = json["characterType"].As<CharacterType>();
    page->_id = json["id"].As<int>();
    page->_introVO = json["introVO"].Or("");
    for (const JsonNode& canvas : json["canvases"].Items()) page->_canvases.push_back(ReadCanvas(canvas));
    // Emptiness is tested first, because front() needs an element.
    if (page->_canvases.empty() || !page->_canvases.front()._saveAndLoad) {
        json["canvases"].Fail("must begin with a canvas that is saved, which becomes the artwork");
    }
    return page;
}

}  // namespace

std::string PageConfig::name() const {
    return fmt::format("{}-{}", EnumName(_characterType), _id);
}

std::filesystem::path PageConfig::SaveDirectory() {
    return App().DataFolder() / "Artwork";
}

std::string PageConfig::SaveFileName(CharacterType characterType, int id) {
    // Red and 1 give "Red-1.png". Renaming a colour or renumbering a page would part it from the
    // artwork already saved.
    return fmt::format("{}-{}.png", EnumName(characterType), id);
}

std::filesystem::path PageConfig::SaveLocation(CharacterType characterType, int id) {
    // Runs on every request, so even asking whether a page was painted makes the folder.
    MakeFolder(SaveDirectory());
    return SaveDirectory() / SaveFileName(characterType, id);
}

bool PageConfig::HasPainted(CharacterType characterType, int id) {
    // With an error code, a file that cannot be looked up counts as not painted instead of
    // throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(SaveLocation(characterType, id), ignored);
}

void PageConfig::RegisterAssets(AssetLibrary& library) {
    library.RegisterFolder("pages", ".json", "page-", ReadPage);
}

}  // namespace TL::World::CreativeColoring
