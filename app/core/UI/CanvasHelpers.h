#pragma once

#include "core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace TL {

/// Lays its object out as soon as it appears, rather than at the end of the frame.
class CanvasElementForceUpdate final : public Component {
public:
    void Rebuild() { LayoutGroup::RebuildAll(GetObject()); }

protected:
    void OnCreate() override { Rebuild(); }
    void OnEnable() override { Rebuild(); }
    void OnStart() override { Rebuild(); }
};

namespace World {

/// Ties the canvas on its object to the camera that is the main one when it is enabled.
class CanvasFindCamera final : public Component {
protected:
    void OnEnable() override {
        if (auto* canvas = GetObject().Get<Canvas>()) canvas->_worldCamera = Camera::Main();
    }
};

/// Switches an object that keeps touches from what lies behind it. It starts off.
class TurnOnModalBlock final : public Component {
public:
    Ref<Object> _modalBlock;

    void UE_TurnOnModalBlock() { SetModalBlockState(true); }
    void SetModalBlockState(bool state) { _modalBlock->SetActive(state); }

protected:
    void OnCreate() override { SetModalBlockState(false); }
};

}  // namespace World

}  // namespace TL
