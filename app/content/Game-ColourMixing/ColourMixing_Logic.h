#pragma once

#include <array>
#include <memory>

#include "app/content/Game-ColourMixing/ColourMixing_GameData.h"
#include "app/content/Game-ColourMixing/Vats/ColourMixingVat_Centre.h"
#include "app/content/Game-ColourMixing/Vats/ColourMixingVat_Lever.h"
#include "app/core/Data/ActivityData.h"
#include "engine/render/Camera.h"
#include "engine/scene/StateMachine.h"

namespace TL::World::Game::ColourMixing {

/// Left, then right.
using SideVatPair = std::array<Ref<ColourMixingVat_Side>, 2>;
using LeverPair = std::array<Ref<ColourMixingVat_Lever>, 2>;

/// Loads the record, knows the mixing rule and the vats in use, and moves the game from state to state.
class ColourMixing_Logic final : public Component {
public:
    World::ActivityData* _activityData = nullptr;
    ColourMixing_GameData* _gameData = nullptr;
    /// Played when no launcher chose a record.
    AssetReferenceDataConfigActivity _debugConfig;
    std::shared_ptr<DataConfigColourMixingColours> _namesAndCodes;
    std::shared_ptr<DataConfigColourMixingColourMatrix> _mixMatrix;
    /// The item that the child chose.
    Ref<Object> CurrentItem;
    Kelvara::Audio::AudioBus* _audioBus = nullptr;
    /// The left colour, the right, the left, the right, and twice the result.
    std::array<Ref<SpriteRenderer>, 6> _mixAnimationColours;
    /// The centre colour, the added one, the centre, and twice the result.
    std::array<Ref<SpriteRenderer>, 5> _addMoreAnimationColours;
    Ref<SpriteRenderer> _colourMagicColour;
    BoolSO* _interactionIsEnabled = nullptr;
    Ref<StateMachine> _stateMachine;
    Ref<Object> _pickItem, _addColours, _swapModes, _mixColours, _addMoreColour, _blackAndWhite, _reveal, _reward;
    /// The main camera when unset.
    Ref<Engine::Camera> _camera;

    /// The order of the two matters: the matrix need not be symmetric.
    ColourMixingColour GetMixingResult(ColourMixingColourName colour01, ColourMixingColourName colour02) const;
    /// Records the vat set that is in use.
    void ChangeVats(bool isCYMMode, Ref<Object> vats, const SideVatPair& sideVats,
                    Ref<ColourMixingVat_Centre> centreVat, const LeverPair& levers, Ref<Object> mixButton);

    void GoToPickItem() { _stateMachine->ChangeState(_pickItem); }
    void GoToAddColours() { _stateMachine->ChangeState(_addColours); }
    void GoToSwapModes() { _stateMachine->ChangeState(_swapModes); }
    void GoToMixColours() { _stateMachine->ChangeState(_mixColours); }
    void GoToAddMoreColour() { _stateMachine->ChangeState(_addMoreColour); }
    void GoToBlackAndWhite() { _stateMachine->ChangeState(_blackAndWhite); }
    void GoToReveal() { _stateMachine->ChangeState(_reveal); }
    void GoToReward() { _stateMachine->ChangeState(_reward); }

    const DataConfigColourMixingColours& NamesAndCodes() const { return *_namesAndCodes; }
    const DataConfigColourMixingColourMatrix& MixMatrix() const { return *_mixMatrix; }
    const ColourMixing_GameData& GameData() const { return *_gameData; }
    const World::ActivityData& ActivityData() const { return *_activityData; }
    Kelvara::Audio::AudioBus& AudioBus() const { return *_audioBus; }
    Engine::Camera& Camera();
    bool IsCYMMode() const { return _isCYMMode; }
    const auto& MixAnimationColours() const { return _mixAnimationColours; }
    const auto& AddAMoreAnimationColours() const { return _addMoreAnimationColours; }
    SpriteRenderer& ColourMagicColour() const { return *_colourMagicColour; }
    Object& Vats() const { return *_vats; }
    const SideVatPair& SideVats() const { return _sideVats; }
    ColourMixingVat_Centre& CentreVat() const { return *_centreVat; }
    const LeverPair& Levers() const { return _levers; }
    Object& MixButton() const { return *_mixButton; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Load(const AssetReferenceDataConfigActivity& config);
    AssetReferenceDataConfigActivity GetConfig() const;
    void HandleConfigLoaded(std::shared_ptr<DataConfigGameColourMixing> record);

    AssetReferenceDataConfigActivity _activityConfig;
    Ref<Object> _vats;
    SideVatPair _sideVats;
    Ref<ColourMixingVat_Centre> _centreVat;
    LeverPair _levers;
    Ref<Object> _mixButton;
    bool _isCYMMode = false;
};

}  // namespace TL::World::Game::ColourMixing
