/*
 * Prepares a round in one pass: it checks the data, paints the carriages, switches the platform
 * layout and starts loading the item templates. The last load to complete creates the items, mixes
 * and colours them, and moves to the next state. Any failure gives up the scene instead.
 */
#include "app/content/Game-SortingExpress/States/SE_StateLoadAssets.h"

#include "app/core/Data/ActivityFrame.h"
#include "characters/TintlingColours.h"
#include "core/General/Extensions.h"

namespace TL::World::Game::SortingExpress {

namespace {

// Draws without replacement, so one entry of the pool is handed out at most once. The pool must
// not be empty.
template <class T>
T TakeRandom(std::vector<T>& pool) {
    const auto chosen = pool.begin() + Extensions::RandomIndex(pool);
    // Copied before the erase, which invalidates the iterator.
    T taken = *chosen;
    pool.erase(chosen);
    return taken;
}

void MoveTo(Object& item, Object& place) {
    item.SetParent(place, Object::Keep::LocalTransform);
    item._position = {0, 0, 0};
}

}  // namespace

void SE_StateLoadAssets::OnEnable() {
    // Every round is checked, so that a bad one is found before the child has begun.
    if (const auto problem = FindProblem(_gameData->DataConfig(), _colours, *_itemList)) {
        Log::Error("[{}]: {}", Name(), *problem);
        return GiveUpScene();
    }
    // The order matters: SetCarriages draws from the colours, and the loaded items are put on the
    // places that SetItemPositionOption collects.
    SetAvailableColours();
    SetCarriages();
    SetItemPositionOption();
    LoadItems();
}

void SE_StateLoadAssets::OnDisable() {
    for (const AssetReference& reference : _assetReferences) reference.ReleaseAsset();
    _itemsToSpawn.clear();
}

void SE_StateLoadAssets::SetAvailableColours() {
    _availableColours = RandomHuesFor(_gameData->DataConfig(), _gameData->CurrentRound(), _colours);
}

void SE_StateLoadAssets::SetCarriages() {
    const auto hues = HuesOf(_gameData->CurrentRound());
    for (int i = 0; i < CarriageCount; ++i) {
        Carriage& carriage = *_carriages[i];
        // None asks for a random hue; a fixed hue is used as it is.
        carriage.SetColour(hues[i] == CharacterType::None ? GetRandomColour() : hues[i]);
        carriage.SpriteOuter()._color = carriage.SpriteInner()._color =
            TintlingColours::CharacterTypeToColor(carriage.Colour());
    }
}

CharacterType SE_StateLoadAssets::GetRandomColour() {
    return TakeRandom(_availableColours);
}

void SE_StateLoadAssets::SetItemPositionOption() {
    // Flips the stored option, so rounds alternate: 0 becomes 1 and shows the second layout, 1
    // becomes 0 and shows the first.
    const bool useOption01 = _currentItemPositionOption->Value() == 0;
    _currentItemPositionOption->SetValue(useOption01 ? 1 : 0);
    _itemPositionsOption00->SetActive(!useOption01);
    _itemPositionsOption01->SetActive(useOption01);

    _itemPositions.clear();
    for (Object& place : Extensions::GetChildren(useOption01 ? *_itemPositionsOption01 : *_itemPositionsOption00)) {
        _itemPositions.emplace_back(place);
    }
}

void SE_StateLoadAssets::LoadItems() {
    const SortingExpressRound& round = _gameData->CurrentRound();
    auto pool = RandomItemsFor(round, *_itemList);
    _assetReferences.clear();
    _itemsToSpawn.clear();
    for (const AssetReference& reference : round.ItemReferences) {
        // The first entry of the item list stands for "any item" and is replaced by a random draw;
        // other references are kept.
        _assetReferences.push_back(reference == _itemList->Items().front() ? TakeRandom(pool) : reference);
    }
    // Only once the list has stopped growing, since a reference that is copied drops its load.
    for (const AssetReference& reference : _assetReferences) {
        reference.LoadAsync().OnCompleted({*this, &SE_StateLoadAssets::HandleItemLoaded});
    }
}

void SE_StateLoadAssets::HandleItemLoaded(const LoadHandle& handle) {
    auto item = handle.Result<Template>();
    if (!item) return GiveUpOnItem();
    _itemsToSpawn.push_back(std::move(item));
    // Loads may finish in any order. A failed one adds nothing here, so the sizes then never meet
    // and no items are made.
    if (_itemsToSpawn.size() == _assetReferences.size()) InstantiateItems();
}

void SE_StateLoadAssets::InstantiateItems() {
    // Every template gets an equal share: 9 items from 3 templates make 3 copies each. There must
    // be a place for each copy.
    const int copies = _gameData->CurrentRound().NumberOfItems / int(_itemsToSpawn.size());
    auto place = _itemPositions.begin();
    for (const auto& item : _itemsToSpawn) {
        for (int i = 0; i < copies; ++i) {
            const Object* made = item->TryInstantiate(**place++);
            if (!made || !made->Get<DraggableItem>()) return GiveUpOnItem();
        }
    }
    // Copies of one template stand side by side at first. Mixing them before colouring keeps a
    // kind from getting a single hue, and mixing again breaks up the runs of equal colour.
    Shuffle();
    ColourItems();
    Shuffle();
    // Comes last because leaving the state releases the assets and clears `_itemsToSpawn`.
    GoToNextState();
}

void SE_StateLoadAssets::ColourItems() {
    // An item counts as unmatched while no carriage has its colour, so painting it takes it out of
    // the next search.
    const auto isUnmatched = [&](const Ref<Object>& place) {
        const DraggableItem* item = DraggableItem::At(*place);
        return item && std::ranges::count(_carriages, item->Colour(), &Carriage::Colour) == 0;
    };
    for (const Ref<Carriage>& carriage : _carriages) {
        // With 9 items and 3 carriages, each carriage paints up to 3 items.
        for (int pass = 0; pass < _gameData->CurrentRound().NumberOfItems / CarriageCount; ++pass) {
            const auto place = std::ranges::find_if(_itemPositions, isUnmatched);
            if (place == _itemPositions.end()) return;
            DraggableItem& item = *DraggableItem::At(**place);
            item.SetColour(carriage->Colour());
            item.Sprite()._color = TintlingColours::CharacterTypeToColor(item.Colour());
        }
    }
}

void SE_StateLoadAssets::Shuffle() {
    for (const Ref<Object>& place : _itemPositions) {
        Object* item = Extensions::GetChildFirst(*place);
        if (!item) continue;
        const Ref<Object> otherPlace = Extensions::Random(_itemPositions);
        if (otherPlace == place) continue;
        // The other item leaves before this one arrives, so the two never share a place. If the
        // other place is empty, this item simply moves there.
        if (Object* otherItem = Extensions::GetChildFirst(*otherPlace)) MoveTo(*otherItem, *place);
        MoveTo(*item, *otherPlace);
    }
}

void SE_StateLoadAssets::GiveUpOnItem() {
    Log::Error("[{}]: Unable to load Draggable Item asset", Name());
    // Several loads can fail; each is logged, but only the first gives up the scene.
    if (!std::exchange(_hasGivenUp, true)) GiveUpScene();
}

}  // namespace TL::World::Game::SortingExpress
