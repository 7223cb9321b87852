#pragma once

#include "painting/Drawing/PaintingFillProcessor.h"
#include "painting/Drawing/PaintingInputController.h"

namespace Kelvara::Games::Painting {

/// Turns each press into a fill: a line that stays where it began and grows by itself, however long the finger rests.
class PaintingInputFillController : public PaintingInputController {
public:
    /// Gives each fill a line id of its own, so that several can run at once.
    bool _increaseLineID = false;
    bool _canScaleBrush = true;
    /// A processor for each fill, instead of one for all.
    bool _destroyProcessorAfterComplete = false;
    /// As in `PaintingFillProcessor`.
    float _scaleAmount = 0.1f;
    float _timeIncrement = 0.1f;
    float _duration = 3;

protected:
    void Begin(Vec2 position) override;
    void Continue(Vec2) override {}
    void End(Vec2) override { Event_End.Raise(); }

private:
    PaintingFillProcessor& CreateProcessor();

    Ref<PaintingFillProcessor> _currentProcessor;
};

}  // namespace Kelvara::Games::Painting
