#pragma once

#include "app/content/Game-SortingExpress/Data/RoundRules.h"
#include "app/content/Game-SortingExpress/Interaction/Carriage.h"
#include "app/content/Game-SortingExpress/States/SE_StateBase.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::Game::SortingExpress {

/// Sets a round up while the train is away: paints the carriages, and lays out the items, still unseen.
class SE_StateLoadAssets final : public SE_StateBase {
public:
    SE_GameData* _gameData = nullptr;
    std::shared_ptr<SortingExpress_ItemList> _itemList;
    /// Random hues come from those that stand before the record's own colour.
    std::vector<CharacterType> _colours;
    std::array<Ref<Carriage>, CarriageCount> _carriages;
    /// The two platform layouts. Their children are the places.
    Ref<Object> _itemPositionsOption00, _itemPositionsOption01;
    IntSO* _currentItemPositionOption = nullptr;

    void GoToNextState() override { _logic->GoToGameIntro(); }
    void GoToPreviousState() override { _logic->GoToIntro(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAvailableColours();
    void SetCarriages();
    CharacterType GetRandomColour();
    void SetItemPositionOption();
    void LoadItems();
    void HandleItemLoaded(const LoadHandle& handle);
    void InstantiateItems();
    void ColourItems();
    void Shuffle();
    void GiveUpOnItem();

    std::vector<Ref<Object>> _itemPositions;
    std::vector<CharacterType> _availableColours;
    std::vector<AssetReference> _assetReferences;
    std::vector<std::shared_ptr<Template>> _itemsToSpawn;
    bool _hasGivenUp = false;
};

}  // namespace TL::World::Game::SortingExpress
