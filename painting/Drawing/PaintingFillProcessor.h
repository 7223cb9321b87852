#pragma once

#include <memory>
#include <vector>

#include "painting/Drawing/PaintingInputReciever.h"

namespace Kelvara::Games::Painting {

/// Draws one fill: continues a line on the spot in every frame, while the line's scale grows from 0.
class PaintingFillProcessor final : public Component {
public:
    bool _canScale = true;
    /// Destroys its object when the fill is complete.
    bool _canDestroy = true;
    /// Each frame counts this much towards `_duration`, however long it takes.
    float _timeIncrement = 0.1f;
    float _duration = 3;
    /// Added to the line's scale in each frame.
    float _scaleAmount = 0.1f;

    /// `lineConfig` becomes the fill's own. A fill that is still running is ended first.
    void Begin(int lineID, Vec2 position, std::vector<Ref<PaintingInputReciever>> recievers,
               std::shared_ptr<Tools::PaintingLineConfig> lineConfig);
    void CheckFillProgress();
    void EndFill();
    void CompleteProgress();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    /// A line left open would keep its canvas from ever saving.
    void OnDisable() override { CompleteProgress(); }

private:
    bool _paint = false;
    int _lineID = 0;
    float _time = 0;
    Vec2 _position{0, 0};
    std::shared_ptr<Tools::PaintingLineConfig> _lineConfig;
    std::vector<Ref<PaintingInputReciever>> _inputReievers;
};

}  // namespace Kelvara::Games::Painting
