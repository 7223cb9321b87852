#pragma once

#include <vector>

#include "app/content/Game-SortingExpress/Interaction/DraggableItem.h"
#include "engine/input/Collider2D.h"

namespace TL::World::Game::SortingExpress {

/// Claims the carried item while that is over it and of its colour, and takes it in when it is dropped there.
class Carriage final : public Component, public ITriggerHandler {
public:
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _correctSFX;
    CharacterType _colour = CharacterType::None;
    Ref<SpriteRenderer> _spriteOuter, _spriteInner;
    /// Filled in order.
    std::vector<Ref<Object>> _itemPositions;
    BoolSO* _isItemOverCorrectCarriage = nullptr;
    /// For the scene's flourishes.
    Event<> _eventItemTaken;

    CharacterType Colour() const { return _colour; }
    void SetColour(CharacterType colour) { _colour = colour; }
    SpriteRenderer& SpriteOuter() const { return *_spriteOuter; }
    SpriteRenderer& SpriteInner() const { return *_spriteInner; }

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;
    void OnPutItemInCarriage();
    void OnDestroyItems();

private:
    void ClearClaim();

    Ref<DraggableItem> _correctItem;
    int _itemsInCarriage = 0;
};

}  // namespace TL::World::Game::SortingExpress
