/*
 * Runs a line that stays in one place: Begin opens it on the receivers, each update continues it
 * there and counts a fixed step, and EndFill closes it under the same id. A full count, the timed
 * call and disabling all end in CompleteProgress, which may therefore run when no line is open.
 */
#include "painting/Drawing/PaintingFillProcessor.h"

namespace Kelvara::Games::Painting {

namespace {

/// A fill counts frames, so on a slow device it is cut short after this many seconds.
constexpr float LongestFill = 2;

}  // namespace

void PaintingFillProcessor::OnEnable() {
    CallAfter(LongestFill, &PaintingFillProcessor::CompleteProgress);
}

void PaintingFillProcessor::Begin(int lineID, Vec2 position, std::vector<Ref<PaintingInputReciever>> recievers,
                                  std::shared_ptr<Tools::PaintingLineConfig> lineConfig) {
    // Must come first, because EndFill closes the old line with the id, position and receivers
    // that are overwritten below.
    if (_paint) EndFill();
    GetObject()._position = Vec3(position, 0);
    _time = 0;
    _lineID = lineID;
    _position = position;
    _inputReievers = std::move(recievers);
    _lineConfig = std::move(lineConfig);
    _lineConfig->scale = 0;
    for (const auto& reciever : _inputReievers) {
        if (reciever) reciever->BeginLine(_lineConfig, _lineID, _position);
    }
    _paint = true;
}

void PaintingFillProcessor::OnUpdate() {
    if (!_paint) return;
    if (_canScale) _lineConfig->scale += _scaleAmount;
    _time += _timeIncrement;
    for (const auto& reciever : _inputReievers) {
        if (reciever) reciever->ContinueLine(_lineID, _position, true);
    }
    CheckFillProgress();
}

void PaintingFillProcessor::CheckFillProgress() {
    // With the defaults, steps of 0.1 reach 3 after about 30 updates.
    if (_time >= _duration) CompleteProgress();
}

void PaintingFillProcessor::EndFill() {
    _paint = false;
    CancelCalls(&PaintingFillProcessor::CompleteProgress);
    for (const auto& reciever : _inputReievers) {
        if (reciever) reciever->EndLine(_lineID, _position);
    }
}

void PaintingFillProcessor::CompleteProgress() {
    // Keeps EndLine from being sent twice when OnDisable follows a finished fill.
    if (_paint) EndFill();
    CancelCalls(&PaintingFillProcessor::CompleteProgress);
    if (_canDestroy) GetObject().Destroy();
}

}  // namespace Kelvara::Games::Painting
