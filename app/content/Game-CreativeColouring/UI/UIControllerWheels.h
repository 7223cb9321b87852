#pragma once

#include <memory>
#include <vector>

#include "app/content/Game-CreativeColouring/UI/UIControllerBase.h"
#include "app/content/Game-CreativeColouring/UI/UIWheelButtons.h"
#include "app/core/Profile/ProfileData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/StateMachine.h"

namespace TL::World::CreativeColoring {

/// What both wheels share.
class UIControllerWheel : public UIControllerBase {
public:
    Ref<ParticleSystem> _particles;

protected:
    /// Throws particles of `colours` from the tap, and makes those the tool's particle colours too.
    void Splash(const PointerEvent& tap, const std::vector<Color>& colours) const;
    void MarkSelected(UIWheelButton& segment);

private:
    Ref<UIWheelButton> _currentSegment;
};

/// The colour wheel, with as many colours as the child has visited pathways.
class UIControllerColors final : public UIControllerWheel {
public:
    ProfileData* _profileData = nullptr;
    /// For a child who has visited none.
    int _defaultColours = 13;
    /// Its states are the sizes of wheel, each named by its number of colours.
    Ref<StateMachine> _stateMachine;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupColorGroup();
    /// Marks the segment of that name, if the wheel has one.
    void ForceSelect(std::string_view colorName);
    void HandleDefaultValuesUpdated() { ForceSelect(_data->defaultColorName()); }
    void HandleColorSelected(UIColorWheelButton& segment, const PointerEvent& tap);

    std::vector<Ref<UIColorWheelButton>> _targetSegments;
};

/// The pattern wheel.
class UIControllerPatterns final : public UIControllerWheel {
public:
    std::vector<Ref<UIPatternWheelButton>> _segments;
    /// What every pattern paints with.
    std::shared_ptr<PaintingBrush> _patternBrush;

    bool isSelected() const { return bool(_currentPattern); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandlePattenSelected(UIPatternWheelButton& segment, const PointerEvent& tap);

    Ref<UIPatternWheelButton> _currentPattern;
};

}  // namespace TL::World::CreativeColoring
