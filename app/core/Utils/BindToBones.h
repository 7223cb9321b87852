#pragma once

#include "core/Core.h"
#include "engine/render/Renderer.h"

namespace TL::World {

/// Shows `_targetSprite` in its object's renderer, on the skeleton of the sprite that `_targetRenderer` shows.
class BindSpriteToBones final : public Component {
public:
    Ref<SpriteRenderer> _targetRenderer;
    SpritePtr _targetSprite;

protected:
    void OnCreate() override;

private:
    Ref<SpriteRenderer> _renderer;
};

/// Gives the sprite of its object's mask the skeleton of the sprite that its object's renderer shows.
class BindMaskToBones final : public Component {
public:
    void Bind();

protected:
    void OnCreate() override { Bind(); }
};

}  // namespace TL::World
