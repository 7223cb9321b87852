#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/CommandBuffer.h"
#include "engine/scene/Object.h"

namespace Engine {

/// An upright, orthographic view of the world, centred on its object, that fills the screen.
class Camera final : public Component {
public:
    /// Half the height of the view. At 5.4, a unit is 100 pixels of a 1080-pixel screen. On a screen narrower than
    /// 4:3 the view grows taller, so that what a 4:3 screen shows is never cut off.
    float _orthographicSize = 5.4f;
    Color _background = Color::FromHex(0xfffaf0);
    /// One bit for each object layer that is drawn.
    std::uint32_t _cullingMask = ~0u;
    /// Run when everything else of this camera has been drawn.
    std::vector<Ref<CommandBuffer>> _afterEverything;

    /// The running camera that was enabled first; it alone clears the screen. Null when there is none.
    static Camera* Main();
    /// What the main camera sees; without one, what a default camera at the origin would.
    static Rect MainView();

    /// The part of the world that is on screen.
    Rect View() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
