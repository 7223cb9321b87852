/*
 * Each data update clears the old characters and loads one for each missing hue. The loads finish
 * in any order; each creates its character at the next place, and the one that completes the count
 * tells the data that all are there. From then on the game's states direct the characters: Reveal
 * gives them their wheel positions, which the closing pop-out on the wheel needs later.
 */
#include "app/content/Game-OrderOfTheHues/DraggableContainer.h"

#include "app/core/Data/ActivityFrame.h"
#include "core/General/Extensions.h"

namespace TL::World::GameOrderOfTheHues {

void DraggableContainer::OnEnable() {
    _data->Event_DataUpdated.Bind(*this, &DraggableContainer::HandleDataUpdated);
    _data->Event_StateChage.Bind(*this, &DraggableContainer::HandleStateChange);
}

void DraggableContainer::OnDisable() {
    _data->Event_DataUpdated.Unbind(*this);
    _data->Event_StateChage.Unbind(*this);
}

// --- Loading

void DraggableContainer::LoadCharacters() {
    // Must come first: the count in CreateCharacter includes whatever is in the list, so
    // characters left from the last round would complete it too early.
    ClearCharacters();
    // The index in GetPositionTransform runs on from round to round, but over a shuffled list that
    // makes no difference.
    Extensions::Shuffle(_targetPositions);
    const auto references = _data->GetCharacterAssets();
    // GetCharacterAssets leaves out hues it has no asset for. With fewer characters than missing
    // hues the count would never be reached and the round would never start, so nothing is loaded
    // at all.
    if (std::ssize(references) < _data->totalMissingHues()) return GiveUpScene();
    for (const AssetReference* reference : references) LoadCharacter(*reference);
}

void DraggableContainer::LoadCharacter(const AssetReference& reference) {
    // A reference that has been loaded before already has a handle, which is used again instead of
    // starting a second load.
    const LoadHandle handle = reference.Handle().IsValid() ? reference.Handle() : reference.LoadAsync();
    // Kept whatever becomes of it: the reference outlives the scene, and would bring a failed load to every later game.
    _loadHandles.push_back(handle);
    handle.OnCompleted({*this, &DraggableContainer::HandleCharacterLoadComplete});
}

void DraggableContainer::HandleCharacterLoadComplete(const LoadHandle& handle) {
    const auto characterTemplate = handle.Result<Template>();
    if (!characterTemplate) {
        Log::Error("[DraggableContainer] Character Failed to Load!");
        return GiveUpScene();
    }
    CreateCharacter(*characterTemplate);
}

void DraggableContainer::CreateCharacter(const Template& characterTemplate) {
    const Object* character = characterTemplate.TryInstantiate(GetPositionTransform());
    if (!character) return GiveUpScene();
    _characters.emplace_back(character->Get<DraggableTintling>());
    // Equality, not "at least", so that the data is told once, by the last character to arrive.
    if (std::ssize(_characters) == _data->totalMissingHues()) _data->LoadedCharacters();
}

Object& DraggableContainer::GetPositionTransform() {
    Object& place = *_targetPositions[_currentTransform];
    // Wraps round: with four places the index goes 0, 1, 2, 3, 0. The list must not be empty, and
    // two characters would share a place if a round had more of them than places.
    _currentTransform = (_currentTransform + 1) % _targetPositions.size();
    return place;
}

void DraggableContainer::ClearCharacters() {
    for (LoadHandle& handle : _loadHandles) handle.Release();
    _loadHandles.clear();
    for (const auto& character : _characters) {
        // On destruction the characters may have gone before this component.
        if (character) character->GetObject().Destroy();
    }
    _characters.clear();
    _data->ClearCharacters();
}

// --- Directing

void DraggableContainer::HandleStateChange(State state) {
    switch (state) {
        case State::Reveal: PopOutCharacters(); break;
        case State::Interaction:
            EnableDragging();
            TransitionToShapes();
            break;
        case State::Complete:
            // Between rounds the characters stay as they are; only the end of the game brings them
            // back.
            if (_data->isComplete()) ResetAndShowCharactersOnWheel();
            break;
        case State::Reward: CelebrateCompletion(); break;
        default: break;
    }
}

void DraggableContainer::PopOutCharacters() {
    for (const auto& zone : _colorWheel->targets()) {
        // Matched by colour, because the characters are listed in the order their loads finished,
        // not in the order of the segments.
        const auto character = std::ranges::find(_characters, zone->character(), &DraggableTintling::color);
        if (character == _characters.end()) continue;
        (*character)->SetSegmentPosition(zone->characterPosition().WorldPosition());
        (*character)->PopOutFromDragPosition();
    }
}

void DraggableContainer::EnableDragging() {
    for (const auto& character : _characters) character->SetEnabledDragging(true);
}

void DraggableContainer::TransitionToShapes() {
    for (const auto& character : _characters) character->TransitionToShape();
}

void DraggableContainer::ResetAndShowCharactersOnWheel() {
    // The characters follow one another: three of them appear after 1, 1.15 and 1.3 seconds.
    constexpr float firstDelay = 1, gap = 0.15f;
    for (std::size_t i = 0; i < _characters.size(); ++i)
        _characters[i]->PopOutFromWheelPosition(firstDelay + gap * float(i));
}

void DraggableContainer::CelebrateCompletion() {
    for (const auto& character : _characters) character->Celebrate();
}

}  // namespace TL::World::GameOrderOfTheHues
