#include "app/content/Game-CreativeColouring/Scene/ColouringLayout.h"

#include <algorithm>

#include "app/core/UI/Buttons.h"

namespace TL::World::CreativeColoring {

namespace {

constexpr float MenuWidth = 205;
constexpr float Margin = 22;
constexpr float ButtonPitch = 166;
constexpr float CanvasHeight = 1080;

/// Canvas pixels to a world unit, with the page fitted into `room`.
float PageScale(const Rect& room) {
    const Vec2 scale = room.Size() / ColouringLayout::PageSize;
    return std::min(scale.x, scale.y);
}

}  // namespace

void ColouringLayout::Arrange() const {
    const Rect screen = GetObject().LocalRect();
    const Rect besideMenu{screen.min + Vec2(MenuWidth, Margin), screen.max - Vec2(TrayWidth, Margin)};
    const Rect belowMenu{screen.min + Margin, screen.max - Vec2(TrayWidth, MenuWidth)};
    const bool alongTop = PageScale(belowMenu) > PageScale(besideMenu);
    const Rect& room = alongTop ? belowMenu : besideMenu;

    const float scale = PageScale(room);
    // The screen's canvas that the room is measured on follows the camera, so rounding would move the camera a
    // hair's breadth in every frame, and with it all that it shows, which would then be drawn again.
    const float size = CanvasHeight / 2 / scale;
    const Vec2 position = -room.Centre() / scale;
    constexpr float Hair = 1e-3f;
    if (std::abs(_camera->_orthographicSize - size) > Hair * size) _camera->_orthographicSize = size;
    if (glm::distance(Vec2(_camera->GetObject().WorldPosition()), position) > Hair * size) {
        _camera->GetObject().SetWorldPosition(position);
    }

    PlaceMenu(alongTop, screen.Size().x / 2);
    for (const auto& wheel : _wheels) {
        wheel->_position = Vec3(room.Centre(), 0);
        wheel->_scale = Vec2(std::min(1.f, room.Size().y / LargestWheel));
    }
}

void ColouringLayout::PlaceMenu(bool alongTop, float middle) const {
    const auto isShown = [](const Ref<Object>& button) { return button->IsActiveSelf(); };
    const float length = float(std::ranges::count_if(_menuButtons, isShown) - 1) * ButtonPitch;
    // Down the side, it is centred in what the back button leaves.
    Vec2 place = alongTop ? Vec2(middle - length / 2, -UI::CornerInset) : Vec2(UI::CornerInset, length / 2 - 622);
    for (const auto& button : _menuButtons) {
        if (!isShown(button)) continue;
        button->_position = Vec3(place, 0);
        place += alongTop ? Vec2(ButtonPitch, 0) : Vec2(0, -ButtonPitch);
    }
}

}  // namespace TL::World::CreativeColoring
