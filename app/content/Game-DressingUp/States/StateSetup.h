#pragma once

#include "app/content/Game-DressingUp/States/StateBase.h"
#include "app/core/UI/GeneralUIButton.h"
#include "core/GameEvents/GameEvents.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace TL::World::GameDressingUp {

/// Furnishes the room for its character, places the character, and waits for the loading overlay to lift.
class StateSetup final : public StateBase {
public:
    GameEvent_Void* _eventSceneReady = nullptr;
    /// Its background is the wall.
    Ref<Camera> _camera;
    Ref<Object> _characterContainer;
    Ref<SpriteRenderer> _doorSpriteRenderer, _windowSpriteRenderer, _tableSpriteRenderer;
    Ref<SpriteRenderer> _wardrobeTopSpriteRenderer, _wardrobeBtmSpriteRenderer, _wardrobeIconSpriteRenderer;
    Ref<SpriteRenderer> _carpetSpriteRenderer;
    /// The rest of what takes the character's colour. Each keeps its alpha.
    std::vector<Ref<Renderer>> _decorations;
    Ref<ParticleSystem> _particleSystem;
    Ref<GeneralUIButton> _backButton;
    Ref<Image> _frameCornerTL, _frameCornerTR, _frameCornerBL, _frameCornerBR;

    void UE_TransitionAnimationComplete() { Continue(); }

protected:
    void OnEnable() override;

private:
    void SetSprites();
    void SetColours();
    /// False when the character cannot be made.
    bool PlaceCharacter();
};

}  // namespace TL::World::GameDressingUp
