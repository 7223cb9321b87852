/*
 * Plays a state's lines one after another, each line's end starting the next, and continues after
 * the last.
 */
#include "app/content/Game-OrderOfTheHues/States/SpokenStates.h"

#include <utility>

namespace TL::World::GameOrderOfTheHues {
namespace {

const AudioConfigAssetReference& EntryOrFirst(const std::vector<AudioConfigAssetReference>& lines, int index) {
    // An index outside the list gives the first line, so the list must hold at least one: at
    // throws on an empty one.
    return lines.at(index >= 0 && index < std::ssize(lines) ? index : 0);
}

}  // namespace

void SpokenState::Say(std::vector<AudioConfigAssetReference> lines, float delay) {
    _lines = std::move(lines);
    _voIndex = 0;
    SayNext(delay);
}

void SpokenState::SayNext(float delay) {
    // An empty list continues at once.
    if (_voIndex == _lines.size()) return Continue();
    // The index moves on before the line plays, so the callback finds the following one.
    const AudioConfigAssetReference line = _lines[_voIndex++];
    _audioBus->DispatchPlay(line, delay, {*this, [this] { SayNext(0); }});
}

void StateInstructions::OnEnable() {
    if (std::exchange(_hasPlayedInstructions, true)) return Continue();
    // A wheel of 5 hues takes entry 5 - 3 = 2.
    Say({_voThisIsAColorWheel, EntryOrFirst(_voSegments, _data->totalHues() - FewestHues), _voColorsAreInOrder,
         _voCanYouRemember});
}

void StateReveal::OnEnable() {
    constexpr float timeToLook = 1;
    const int missing = _data->totalMissingHues();
    Say({_voSomeColoursRemoved, EntryOrFirst(_voMissing, missing - 1), missing <= 1 ? _voDragSingular : _voDragPlural},
        timeToLook);
}

}  // namespace TL::World::GameOrderOfTheHues
