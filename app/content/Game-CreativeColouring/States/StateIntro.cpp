/*
 * Chains three voice lines through completion callbacks while painting already goes on. The
 * callbacks can come after this state is left, so they ask the logic whether to continue.
 */
#include "app/content/Game-CreativeColouring/States/StateIntro.h"

namespace TL::World::CreativeColoring {

void StateIntro::OnEnable() {
    _voConfigIntro = _logic->pageConfig()->introVO();
    _audioBus->DispatchPlay(_voTitle, 0, {*this, &StateIntro::PlayVOInstructions});
    ShowUI();
    Continue();
}

void StateIntro::PlayVOInstructions() {
    if (!_logic->IsLeaving()) _audioBus->DispatchPlay(_voInstructions, 0, {*this, &StateIntro::PlayVOConfigIntro});
}

void StateIntro::PlayVOConfigIntro() {
    if (!_logic->IsLeaving()) _audioBus->DispatchPlay(_voConfigIntro);
}

}  // namespace TL::World::CreativeColoring
