#pragma once

#include <vector>

#include "core/Core.h"
#include "engine/render/Camera.h"

namespace TL::World::CreativeColoring {

/// On the UI canvas: makes the page as large as the menus allow on this screen. The main menu runs down the left side
/// or along the top, whichever leaves more room, and the camera frames the page in what is left.
class ColouringLayout final : public Component {
public:
    /// With its frame, in world units. It lies at the world's origin.
    static constexpr Vec2 PageSize{1536 + 56, 1024 + 56};
    /// How far the chosen brush reaches in from the right edge.
    static constexpr float TrayWidth = 290;
    static constexpr float LargestWheel = 930;

    Ref<Camera> _camera;
    /// Anchored top left. An inactive one leaves no gap.
    std::vector<Ref<Object>> _menuButtons;
    /// Each is centred on the page, and shrunk if the largest wheel would not fit.
    std::vector<Ref<Object>> _wheels;

protected:
    void OnStart() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }

private:
    void Arrange() const;
    void PlaceMenu(bool alongTop, float middle) const;
};

}  // namespace TL::World::CreativeColoring
