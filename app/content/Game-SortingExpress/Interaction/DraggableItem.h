#pragma once

#include <optional>

#include "app/core/Utils/SharedValues.h"
#include "characters/CharacterType.h"
#include "core/AudioManager/AudioBus.h"
#include "core/GameEvents/GameEvents.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace TL::World::Game::SortingExpress {

/// A thing to sort. It follows the finger that picked it up, then flies into a carriage or back to its place.
class DraggableItem final : public Component, public IPointerHandler {
public:
    static constexpr float _revealAnimationLength = 1;
    static constexpr float _dropAnimationLength = 1;
    static constexpr float _instantSped = 0.01f;
    static constexpr int _inCarriageSortingOrder = 1;
    static constexpr int _onPlatformSortingOrder = 20;
    static constexpr int _carriedSortingOrder = 30;

    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _revealSFX, _pickUpSFX;
    CharacterType _colour = CharacterType::None;
    Ref<SpriteRenderer> _sprite;
    /// Shown while the item stands on the platform.
    Ref<Object> _shadow;
    BoolSO* _interactionIsEnabled = nullptr;
    BoolSO* _isDragging = nullptr;
    GameEvent_Void* _itemDropped = nullptr;
    /// Above its place in a carriage, from where it drops in.
    Vec2 _dropPosition{0, 5};

    /// The item that a place holds; null for an empty place.
    static DraggableItem* At(const Object& place);

    CharacterType Colour() const { return _colour; }
    void SetColour(CharacterType colour) { _colour = colour; }
    SpriteRenderer& Sprite() const { return *_sprite; }
    bool IsCarried() const { return _finger.has_value(); }

    void OnPointerDown(const PointerEvent& event) override;
    /// Lets go of the item where it is.
    void OnDrop();
    /// Every item hears these two, and only the one that was dropped acts.
    void OnPutItemInCarriage();
    void OnPutItemBack();
    void OnDestroyItems() { GetObject().Destroy(); }

    /// Pops up on the platform.
    void Reveal();
    /// The same, within a second.
    Routine RandomReveal();
    /// For the picture and all that is drawn over it.
    void SetSpriteOrder(int order);

protected:
    void OnStart() override { _startPosition = GetObject()._position; }
    void OnUpdate() override;

private:
    Camera& _camera();
    void OnDragging(Vec2 screenPoint);
    void DropIntoCarriage();

    Ref<Camera> _hiddenCameraVar;
    std::optional<int> _finger;
    Vec3 _touchPosition{0, 0, 0};
    bool _draggingThisItem = false;
    bool _isInactive = false;
    Vec3 _startPosition{0, 0, 0};
};

}  // namespace TL::World::Game::SortingExpress
