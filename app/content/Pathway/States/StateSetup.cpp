/*
 * Fills the shared PathwayData step by step: the visit, the places, the house and then the
 * character. The order matters, because the house search and the spawn position read the list of
 * places, and the spawn position also reads `hasVisitedPathway`. A missing config or character
 * ends in GiveUpScene. Otherwise the completion event follows after a delay.
 */
#include "app/content/Pathway/States/StateSetup.h"

#include "app/core/Data/ActivityFrame.h"

namespace TL::World::Pathway {

namespace {

// Taken off the signpost's x, so a signpost at x 10 puts the character at x 8.
constexpr float DistanceFromSignpost = 2;

}  // namespace

void StateSetup::OnEnable() {
    if (!_configData) {
        Log::Error("[SetupState] Pathway config has not been set.");
        return GiveUpScene();
    }
    RecordVisit();
    SetupItemLocations();
    FindHouse();
    if (!FindCharacter()) {
        Log::Error("[StateSetup] No Character exisis in the character holder!");
        return GiveUpScene();
    }
    CallAfter(1, &StateSetup::Continue);
}

void StateSetup::RecordVisit() {
    Log::Info("[SetupState] Config ID: {}", _configData->_id);
    Log::Info("[SetupState] Config Type: {}", EnumName(_configData->contentType()));
    const CharacterType character = CharacterOfPathway(_configData->_id);
    _activityData->SetCurrentSceneInfo(_configData->contentType(), _configData->_id, _configData->sceneAssetReference(),
                                       character);

    _pathwayData->configData = _configData;
    // Read before the visited event is raised below, so a first visit still counts as one here
    // even if a listener records it at once.
    _pathwayData->hasVisitedPathway =
        _profileData->HasVisitedPathway(character) && _profileData->HasUnlockedPathway(character);
    _pathwayData->hasRewardAvailable = _profileData->hasPendingReward();
    Log::Info("[SetupState] Has Reward: {}", Log::Text(_pathwayData->hasRewardAvailable));

    _eventPathwayVisited->Raise(character);
    _eventCurrentPathway->Raise(character);
}

void StateSetup::SetupItemLocations() {
    // A list that is already filled is kept, so enabling the state again does not search again.
    if (_itemLocations.empty()) {
        for (ItemLocation* place : _activityLocationsHolder->GetAllInChildren<ItemLocation>()) {
            if (place->GetObject().IsActive()) _itemLocations.emplace_back(place);
        }
    }
    // The wheel needs all three primary colours.
    const bool showHues = _profileData->HasUnlocked(ProfileProgressRewards::Yellow) ||
                          _activityData->characterType() > CharacterType::Blue;
    for (const auto& place : _itemLocations) {
        // A place without an ID is not initialised, but it stays in the list that PathwayData
        // receives.
        if (place->contentID().empty()) continue;
        Log::Info("[StateSetup] Setup Item Location: {}", place->Name());
        // The second argument is false only for a GameOrderOfHue place while `showHues` is false.
        // Places of other types get true.
        place->Init(_profileData->HasCompletedPathwayActivity(place->contentID()),
                    place->contentType() != ContentType::GameOrderOfHue || showHues);
    }
    _pathwayData->itemLocations = _itemLocations;
}

void StateSetup::FindHouse() {
    for (const auto& place : _itemLocations) {
        if (place->contentType() != ContentType::GameDressingUp) continue;
        // The first dressing-up place wins. Finding none is only logged, and setup goes on.
        _pathwayData->characterHouse = place->GetObject().GetInChildren<ItemDisplayDressingUp>();
        return;
    }
    Log::Info("[StateSetup] Unable to find characters house in pathway");
}

bool StateSetup::FindCharacter() {
    if (_characterHolder->Children().empty()) return false;
    Object& object = *_characterHolder->Children().front();
    _pathwayData->characterGO = object;
    _pathwayData->character = object.Get<TintlingCharacter>();
    _pathwayData->characterHolder = _characterHolder;
    _pathwayData->characterNavAgent = _characterNavAgent;
    _pathwayData->characterDirection = CharacterMoveDirection::Right;
    _pathwayData->characterSpawnPosition = SpawnPosition();
    return bool(_pathwayData->character);
}

Vec3 StateSetup::SpawnPosition() const {
    // A first visit starts at the origin, and the stored position is not read.
    if (!_pathwayData->hasVisitedPathway) return {0, 0, 0};
    Vec3 position = _profileData->GetPathwayCharacterPosition();
    if (!_pathwayData->CameBackFromLaterPathway()) return position;
    for (const auto& place : _itemLocations) {
        if (place->contentType() != ContentType::Pathway) continue;
        // The loop runs on, so the last Pathway place in the list decides: with signposts at x 5
        // and x 30 the result is x 28. Without a signpost the stored position stands.
        position = place->GetObject().WorldPosition() - Vec3(DistanceFromSignpost, 0, 0);
    }
    return position;
}

}  // namespace TL::World::Pathway
