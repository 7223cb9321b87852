#pragma once

#include "core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

// Each of these leaves an object that lacks its sprite as it is. Those that follow a camera fit again when the window
// is resized.
namespace Kelvara::Utils {

/// Scales its object so that its sprite, or failing that its mask, covers a camera's view.
class ResizeSpriteToCamera final : public Component {
public:
    Ref<Camera> _targetCamera;
    /// When false the sprite is stretched to the view, and then by the two scales.
    bool _keepAspect = true;
    float _xScale = 1;
    float _yScale = 1;

    void ResizeSpriteToScreen();

protected:
    void OnCreate() override { ResizeSpriteToScreen(); }
    void OnEnable() override { ResizeSpriteToScreen(); }
    void OnLateUpdate() override;

private:
    float _lastWidth = 0;
    float _lastHeight = 0;
};

/// Stretches its object so that its sprite is as wide as the main camera's view.
class ResizeSpriteWidthToCamera final : public Component {
public:
    void ResizeSpriteToScreen();

protected:
    void OnCreate() override { ResizeSpriteToScreen(); }
    void OnLateUpdate() override;

private:
    float _lastWidth = 0;
    float _lastHeight = 0;
};

/// Gives its sprite renderer the size of its parent's.
class ResizeSpriteToParentSprite final : public Component {
public:
    void Resize();

protected:
    void OnCreate() override;

private:
    Ref<SpriteRenderer> _parentRenderer;
    Ref<SpriteRenderer> _spriteRenderer;
    Vec2 _size{1, 1};
};

}  // namespace Kelvara::Utils
