#pragma once

#include "app/content/Game-CreativeColouring/UI/UIToolInfo.h"
#include "core/AudioManager/AudioBus.h"
#include "engine/input/PointerEvents.h"

namespace TL::World::CreativeColoring {

/// One brush of the brushes menu. The chosen one slides out towards the page.
class UIToolButton final : public Component, public IPointerHandler {
public:
    Event<UIToolButton&> Event_Selected;
    /// What slides.
    Ref<Object> _transformInner;
    /// Its image takes the colour in use.
    Ref<Object> _imageOverlay;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxSelect;
    AudioConfigAssetReference _voToolName;

    bool isSelected() const { return _isSelected; }
    /// On the same object.
    const UIToolInfo& info() const { return *GetObject().Get<UIToolInfo>(); }

    /// It takes taps only while enabled, and starts disabled.
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    void Select() { Slide(true); }
    void Deselect() { Slide(false); }
    void SetColor(Color colour);
    void PlaySFXSelect() const { _audioBus->DispatchPlay(_sfxSelect); }
    void PlayVOToolName() const { _audioBus->DispatchPlay(_voToolName); }

    void OnPointerDown(const PointerEvent&) override { _transformInner->_scale = Vec2(PressedScale); }
    void OnPointerUp(const PointerEvent&) override { _transformInner->_scale = Vec2(1); }
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnCreate() override { Disable(); }
    void OnDisable() override { _transformInner->_scale = Vec2(1); }

private:
    static constexpr float PressedScale = 1.06f;

    void Slide(bool selected);

    bool _isSelected = false;
};

}  // namespace TL::World::CreativeColoring
