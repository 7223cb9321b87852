#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/content/Game-CreativeColouring/PageConfig.h"
#include "app/core/Data/DataConfigs/DataConfigGames.h"
#include "painting/Tools/PaintingBrush.h"

namespace TL::World::CreativeColoring {

using Tools::PaintingBrush;
using Tools::PaintingPointColor;

class UIToolButton;

enum class UIToolState { Brush, Fill, Pattern, Eraser };
enum class UIColorState { Paint, Pattern, Eraser };

/// The tool and colour in use, shared by the driver, the states and the menus: `App().Shared<CreativeColouringData>()`.
/// A menu writes the brush, colour or pattern, and then sets the states, which tells the rest.
class CreativeColouringData final : public DataAsset {
public:
    Event<> Event_DefaultsUpdate;
    /// Both give the new state and the last, and are raised even when those are the same.
    Event<UIToolState, UIToolState> Event_ToolUpdated;
    Event<UIColorState, UIColorState> Event_ColorUpdated;
    Event<> Event_Painted;

    Ref<DataConfigGameCreativeColouring> activityConfig;
    float _defaultBrushScale = 1;
    bool _defaultPaintRegions = true;
    std::shared_ptr<PaintingBrush> brushConfig;
    std::shared_ptr<PaintingPointColor> pointColor = std::make_shared<PaintingPointColor>(Color::White());
    /// Null for every tool but the pattern brush.
    std::shared_ptr<Texture> patternTexture;
    /// Each particle takes one of these.
    std::vector<Color> particleColor{Color::White()};

    /// Starts a page: nothing painted, that brush, and the page's own colour.
    void SetDefaults(UIToolButton& brush, CharacterType characterColor);
    /// A stroke or a fill has ended.
    void Painted();

    UIToolState currentToolState() const { return _currentToolState; }
    UIColorState currentColorState() const { return _currentColorState; }
    void SetCurrentToolState(UIToolState state);
    void SetCurrentColorState(UIColorState state);

    float defaultBrushScale() const { return _defaultBrushScale; }
    bool defaultPaintRegions() const { return _defaultPaintRegions; }
    bool hasPainted() const { return _hasPainted; }
    /// Null until a page has been loaded.
    UIToolButton* defaultBrush() const { return _defaultBrush.Get(); }
    std::shared_ptr<PaintingBrush> defaultBrushConfig() const;
    std::string_view defaultColorName() const { return EnumName(_defaultColor); }
    const std::shared_ptr<PaintingPointColor>& defaultPointColor() const { return pointColor; }

    /// Forgets the last visit's strokes, so that leaving before the next page has loaded reports nothing.
    void ForgetPainted() { _hasPainted = false; }

private:
    UIToolState _currentToolState = UIToolState::Brush;
    UIColorState _currentColorState = UIColorState::Paint;
    Ref<UIToolButton> _defaultBrush;
    CharacterType _defaultColor = CharacterType::None;
    bool _hasPainted = false;
};

}  // namespace TL::World::CreativeColoring
