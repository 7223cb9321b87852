#pragma once

#include "app/content/Game-OrderOfTheHues/ColorWheel.h"
#include "app/content/Game-OrderOfTheHues/DraggableTintling.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::GameOrderOfTheHues {

/// Loads each round's characters, stands them beside the wheel and directs them through the game's states.
class DraggableContainer final : public Component {
public:
    OrderOfTheHuesData* _data = nullptr;
    Ref<ColorWheel> _colorWheel;
    /// The places beside the wheel; at least as many as a round has characters.
    std::vector<Ref<Object>> _targetPositions;

    const std::vector<Ref<DraggableTintling>>& characters() const { return _characters; }

    /// Replaces the characters with this round's. If one cannot be had, the child is taken back.
    void LoadCharacters();
    void ClearCharacters();
    void PopOutCharacters();
    void EnableDragging();
    void TransitionToShapes();
    void ResetAndShowCharactersOnWheel();
    void CelebrateCompletion();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ClearCharacters(); }

private:
    void HandleDataUpdated() { LoadCharacters(); }
    void HandleStateChange(State state);
    void LoadCharacter(const AssetReference& reference);
    void HandleCharacterLoadComplete(const LoadHandle& handle);
    void CreateCharacter(const Template& characterTemplate);
    /// The next place, in turn.
    Object& GetPositionTransform();

    std::vector<LoadHandle> _loadHandles;
    std::vector<Ref<DraggableTintling>> _characters;
    std::size_t _currentTransform = 0;
};

}  // namespace TL::World::GameOrderOfTheHues
