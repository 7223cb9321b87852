/*
 * Ends the dressing: it stops props from being dragged, lets the character celebrate, plays the
 * spoken feedback and reports the activity as completed.
 */
#include "app/content/Game-DressingUp/States/StateComplete.h"

namespace TL::World::GameDressingUp {

void StateComplete::OnEnable() {
    Log::Info("[StateComplete] Enter");
    _data->character->DisablePropDragging();
    _data->character->GetObject().Get<TintlingCharacter>()->PlayCelebration();

    // The welcome may still be playing, and would refuse the line.
    _audioBus->DispatchStopAll(AudioGroup::VO);
    // Continue is passed as the callback of this line, so the audio bus decides when the next
    // state begins.
    _audioBus->DispatchPlay(Feedback(), 0, {*this, &StateComplete::Continue});
    if (_eventProfileActivityCompleted) _eventProfileActivityCompleted->Raise(_data->activityConfig()->id());
}

const AudioConfigAssetReference& StateComplete::Feedback() const {
    switch (_data->characterInfo->gender) {
        case CharacterGender::Male: return _voFeedbackHe;
        case CharacterGender::Female: return _voFeedbackShe;
        default: return _voFeedbackNeutral;
    }
}

}  // namespace TL::World::GameDressingUp
