#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Pins its object over a camera's view, as a rectangle 1080 units high and at least 1440 wide. What is below it is
/// drawn in hierarchy order, as one thing at the canvas's sorting order. Any renderer may sit on a canvas; a sprite
/// needs a scale of 100 there.
class Canvas final : public SortingGroup {
public:
    Canvas() { _sortingOrder = 1000; }

    /// Null follows the main camera.
    Ref<Camera> _worldCamera;

    /// Fits every running canvas to its camera; done before pointer events and before drawing.
    static void FitAll();
    /// The objects of the images that take a press at a screen point, front first.
    static std::vector<Object*> Raycast(Vec2 screenPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit() const;
};

/// Fades all that is drawn on its object and below it, on a canvas or off one.
class CanvasGroup final : public Component {
public:
    float _alpha = 1;
    /// When false, presses pass through the images below it.
    bool _blocksRaycasts = true;
};

}  // namespace Engine
