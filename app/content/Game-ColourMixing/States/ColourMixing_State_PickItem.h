#pragma once

#include "app/content/Game-ColourMixing/States/ColourMixing_StateBase.h"
#include "app/content/Game-ColourMixing/States/VatSets.h"
#include "app/core/UI/GeneralUIButton.h"

namespace TL::World::Game::ColourMixing {

/// Loads the items into the random machine, and lets the child spin it until the tick takes the one it landed on.
class ColourMixing_State_PickItem final : public ColourMixing_StateBase, public VatSets {
public:
    static constexpr float CAMERA_END_POSITION = 0;
    static constexpr float CAMERA_END_SIZE = 5;
    static constexpr float CAMERA_MOVE_TIMING = 3;

    AudioGroup _voGroup = AudioGroup::VO;
    AudioConfigAssetReference _musicAudioReference;
    AudioList _voIntroAssetReferences;
    AudioConfigAssetReference _voItemNameIntroA;
    AudioConfigAssetReference _voItemNameIntroAn;
    AudioList _voContinuePrompt;
    AudioConfigAssetReference _voLetsGetMixing;
    Ref<Object> _itemsParent;
    /// Each shows the chosen item while the child mixes.
    std::vector<Ref<Object>> _screens;
    Ref<Renderer> _darkOverlay;
    Ref<GeneralUIButton> _skipStateButton;
    BoolSO* _interactionIsEnabled = nullptr;
    GameEvent_Void* _eventSceneReady = nullptr;
    GameEvent_Void* _itemsCreatedEvent = nullptr;
    GameEvent_Void* _hideRandomMachineEvent = nullptr;
    GameEvent_Bool* _showRandomMachineLeverEvent = nullptr;
    /// For the scene to make something of a landing.
    Event<> _eventLanded;

    /// The lever was pulled: the machine spins anew, and what was said until now leads to nothing more.
    void OnSpin() { DropPendingSteps(); }
    void LandedRandomItem(Object& item);
    void OnSkipState();
    void GoToNextState() override { _logic->GoToAddColours(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadItems();
    void HandleItemLoaded(const LoadHandle& load);
    void OnItemLoaded();
    void Begin();
    void ItemVOComplete() { PlayMultipleAudio(_voContinuePrompt); }
    void TransitionToNextState();

    std::vector<AssetReference> _assetsToRelease;
    /// Failed loads count too.
    std::size_t _loadedItemsCount = 0;
    Ref<Object> _currentItem;
};

}  // namespace TL::World::Game::ColourMixing
