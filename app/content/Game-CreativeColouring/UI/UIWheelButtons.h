#pragma once

#include <memory>
#include <vector>

#include "app/content/Game-CreativeColouring/CreativeColouringData.h"
#include "core/AudioManager/AudioBus.h"
#include "engine/input/PointerEvents.h"

namespace TL::World::CreativeColoring {

/// What the segments of both wheels share.
class UIWheelButton : public Component, public IPointerHandler {
public:
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxSelect;
    /// Active only while the segment is selected.
    Ref<Object> _selectedMark;

    bool isSelected() const { return _selectedMark->IsActiveSelf(); }
    void Select() const { _selectedMark->SetActive(true); }
    void Deselect() const { _selectedMark->SetActive(false); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    void OnPointerDown(const PointerEvent&) override { GetObject()._scale = Vec2(PressedScale); }
    void OnPointerUp(const PointerEvent&) override { GetObject()._scale = Vec2(1); }

protected:
    void OnDisable() override { GetObject()._scale = Vec2(1); }
    void Announce(const AudioConfigAssetReference& name) const;

private:
    static constexpr float PressedScale = 1.06f;
};

/// One colour. Its object is named after the colour.
class UIColorWheelButton final : public UIWheelButton {
public:
    Event<UIColorWheelButton&, const PointerEvent&> Event_Selected;
    std::shared_ptr<PaintingPointColor> _pointColor;
    AudioConfigAssetReference _voColorName;

    const std::shared_ptr<PaintingPointColor>& pointColor() const { return _pointColor; }
    void OnPointerClick(const PointerEvent& event) override;
};

/// The colours of one size of wheel.
class UIColorWheelGroup final : public Component {
public:
    std::vector<Ref<UIColorWheelButton>> _segments;

    const std::vector<Ref<UIColorWheelButton>>& segments() const { return _segments; }
};

/// One pattern. Only the visible part of its first image takes taps.
class UIPatternWheelButton final : public UIWheelButton {
public:
    Event<UIPatternWheelButton&, const PointerEvent&> Event_Selected;
    std::shared_ptr<Texture> _texture;
    /// For particles.
    std::vector<Color> _colors;
    AudioConfigAssetReference _voPatternName;

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    const std::vector<Color>& colors() const { return _colors; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;
};

}  // namespace TL::World::CreativeColoring
