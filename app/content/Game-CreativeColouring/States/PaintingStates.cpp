/*
 * Adds particles and the `Painted` report to the gestures of the painting controllers. Each
 * override calls its base first and asks BeganOnCanvas afterwards.
 */
#include "app/content/Game-CreativeColouring/States/PaintingStates.h"

namespace TL::World::CreativeColoring {

void StateDraw::Begin(Vec2 position) {
    PaintingInputController::Begin(position);
    // The search is case-sensitive: a brush named "Brush-Wide" leaves a trail, "brush-wide" or
    // "Pencil" does not.
    if (!BeganOnCanvas() || _data->brushConfig->name.find("Brush") == std::string::npos) return;
    MoveParticles(position);
    _particles->Play();
}

void StateDraw::Continue(Vec2 position) {
    PaintingInputController::Continue(position);
    MoveParticles(position);
}

void StateDraw::End(Vec2 position) {
    PaintingInputController::End(position);
    if (BeganOnCanvas()) _data->Painted();
    MoveParticles(position);
    _particles->Stop();
}

void StateFill::End(Vec2 position) {
    PaintingInputFillController::End(position);
    if (!BeganOnCanvas()) return;
    _data->Painted();
    MoveParticles(position);
    _particles->Play();
}

}  // namespace TL::World::CreativeColoring
