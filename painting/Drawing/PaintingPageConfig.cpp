#include "painting/Drawing/PaintingPageConfig.h"

#include "engine/assets/AssetLibrary.h"

namespace Kelvara::Games::Painting {

PaintingPageCanvas PaintingPageCanvas::FromDrawing(const std::string& drawing) {
    const auto layer = [&](const char* name) { return App().Assets().LoadNow<Sprite>(drawing + name); };
    PaintingPageCanvas canvas{._outlineSprite = layer("/outline"),
                              ._maskSprite = layer("/mask"),
                              ._regionTexture = layer("/regions")->_texture};
    // Between the reds of two regions lies that of a third.
    canvas._regionTexture->_filter = Texture::Filter::Point;
    return canvas;
}

}  // namespace Kelvara::Games::Painting
