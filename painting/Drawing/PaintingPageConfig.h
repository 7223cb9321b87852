#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "painting/Painting.h"

namespace Kelvara::Games::Painting {

/// One canvas of a page.
struct PaintingPageCanvas {
    /// The picture is reloaded at set-up, and can be saved.
    bool _saveAndLoad = false;
    /// Starts clear instead of white.
    bool _isTransparrent = true;
    bool _scaleOutline = false;
    Vec2 _outlineScale{1, 1};
    /// The line art. Its size in units is the canvas's size, in units and in pixels.
    SpritePtr _outlineSprite;
    /// The shape that can be painted.
    SpritePtr _maskSprite;
    /// A different red for each region.
    std::shared_ptr<Texture> _regionTexture;

    std::string name() const { return _outlineSprite ? _outlineSprite->_address : std::string(); }

    /// With the pictures that the build makes of a drawing such as "pages/red". Throws `DataError`.
    static PaintingPageCanvas FromDrawing(const std::string& drawing);
};

/// A page: a stack of canvases, the last in front.
class PaintingPageConfig : public DataAsset {
public:
    std::vector<PaintingPageCanvas> _canvases;

    const std::vector<PaintingPageCanvas>& canvases() const { return _canvases; }
};

}  // namespace Kelvara::Games::Painting
