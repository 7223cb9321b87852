/*
 * Hands each press to a fill processor, which then runs without further input. The brush options
 * are copied to a processor only when it is made.
 */
#include "painting/Drawing/PaintingInputFillController.h"

namespace Kelvara::Games::Painting {

void PaintingInputFillController::Begin(Vec2 position) {
    if (_destroyProcessorAfterComplete || !_currentProcessor) _currentProcessor = CreateProcessor();
    // The fill needs its own copy, since the processor resets and grows the scale.
    _currentProcessor->Begin(_lineID, position, Targets(), std::make_shared<Tools::PaintingLineConfig>(*lineConfig()));
    // With three targets the ids run 0, 3, 6; without targets they still advance by one.
    if (_increaseLineID) _lineID += std::max(int(Targets().size()), 1);
}

PaintingFillProcessor& PaintingInputFillController::CreateProcessor() {
    auto& processor = GetObject().Create(fmt::format("Fill Processor - {}", _lineID)).Add<PaintingFillProcessor>();
    processor._canDestroy = _destroyProcessorAfterComplete;
    processor._canScale = _canScaleBrush;
    processor._timeIncrement = _timeIncrement;
    processor._duration = _duration;
    processor._scaleAmount = _scaleAmount;
    return processor;
}

}  // namespace Kelvara::Games::Painting
