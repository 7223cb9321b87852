/*
 * Picks the hub's first state once the set-up is complete, then starts the music. The scene that
 * the child came from decides first; where it has no return state of its own, the visited flag
 * chooses between the existing and the new state.
 */
#include "app/content/Pathway/PathwayManager.h"

namespace TL::World::Pathway {

void PathwayManager::OnSetupComplete() {
    Log::Info("[PathwayManager] Has Visited Pathway: {}", Log::Text(_pathwayData->hasVisitedPathway));
    _stateMachine->ChangeState(EntryState());
    PlayMusic();
}

Ref<Object> PathwayManager::EntryState() const {
    switch (const ContentType previous = _activityData->previousSceneType()) {
        case ContentType::GameOrderOfHue:
        case ContentType::GameCreativeColouring:
        case ContentType::GameSortingExpress:
        case ContentType::GameColourMixing: return _stateReturnFromActivity;
        case ContentType::GameDressingUp: return _stateReturnFromDressingUp;
        case ContentType::None:
        case ContentType::Title:
        case ContentType::ArchiveMenu:
        case ContentType::Pathway: break;
        // An unlisted type is logged and then treated like Title: it leaves the switch and reaches
        // the visited check.
        default: Log::Error("[PathwayManager] Previous Scene is unknown or has not been setup: {}", EnumName(previous));
    }
    return _pathwayData->hasVisitedPathway ? _stateExisting : _stateNew;
}

}  // namespace TL::World::Pathway
