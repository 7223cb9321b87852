/*
 * Builds the black and the white character and joins them to their controller. Each stands inside
 * a walker that carries the collider, and one animator on the pair plays the clips for coming and
 * going. Events in those clips make the characters walk and wave, and tell the controller when
 * they have entered or left. Messages about touched vats and about enabling characters go straight
 * to the controller.
 */
#include "app/content/Game-ColourMixing/Controls/ColourMixing_BlackAndWhiteController.h"
#include "app/content/Game-ColourMixing/Scene/Workshop.h"
#include "app/core/Character/Tintling.h"

namespace TL::World::Game::ColourMixing {

namespace {

using Controller = ColourMixing_BlackAndWhiteController;

/// The walker, which the pair's clips move and switch on, takes the taps; the character inside it acts.
TintlingCharacter& AddWalker(Object& pair, CharacterType colour, float x) {
    // `x` is relative to the pair, whose own position sets the height at which both stand.
    Object& walker = pair.CreateInactive("Character-" + NameOf(colour), {x, 0});
    walker._scale = Vec2(0.88f);
    auto& collider = walker.Add<BoxCollider2D>();
    collider._size = {3.2f, 3.6f};
    // The offset lifts the box so that it covers the body above the walker's origin: 3.6 high
    // around 1.6, it reaches from -0.2 to 3.4 before the walker's scale of 0.88.
    collider._offset = {0, 1.6f};
    return BuildTintling(walker.Create("Tintling"), colour, {.sortingOrder = Order::Characters});
}

void AddWalks(Controller& controller) {
    using enum CharacterMoveDirection;
    // The event callbacks keep these references, so both characters must be set on the controller
    // before this runs and must live as long as the bindings.
    auto& black = *controller._characterBlack;
    auto& white = *controller._characterWhite;
    auto& animator = controller.GetObject().Add<Animator>("animations/mixing-black-and-white");
    Listen(Channels().playCharactersEnter, animator, [&animator] { animator.Play("Enter"); });
    Listen(Channels().playCharactersExit, animator, [&animator] { animator.Play("Exit"); });

    // Black's place is on the left, at -3.05, and White's on the right, at 3.05, so they walk in
    // towards each other. "WalkOut" swaps the directions.
    animator.BindEvent("WalkIn", controller, [&black, &white] {
        black.PlayMove(Right, 1);
        white.PlayMove(Left, 1);
    });
    animator.BindEvent("Wave", controller, [&black, &white] {
        black.PlayWave();
        white.PlayWave();
    });
    animator.BindEvent("WalkOut", controller, [&black, &white] {
        black.PlayMove(Left, 1);
        white.PlayMove(Right, 1);
    });
    // The moment of sending is set by the clip, so a clip without this event would leave listeners
    // waiting.
    animator.BindEvent("SendCharactersEnteredEvent", controller, &Controller::SendCharactersEnteredEvent);
    animator.BindEvent("SendCharactersExitedEvent", controller, &Controller::SendCharactersExitedEvent);
}

}  // namespace

void AddBlackAndWhite(Scene& scene) {
    auto& channels = Channels();
    Object& pair = scene.Create("BlackAndWhite", {0, -4.12f});
    auto& controller = pair.Add<Controller>();
    controller._audioBus = &App().Shared<AudioBus>();
    controller._voUndoPrompt = "vo/mixing/undo";
    controller._characterBlack = AddWalker(pair, CharacterType::Black, -3.05f);
    controller._characterWhite = AddWalker(pair, CharacterType::White, 3.05f);
    controller._interactionIsEnabled = &channels.interactionIsEnabled;
    controller._charactersEnteredEvent = &channels.charactersEntered;
    controller._charactersExitedEvent = &channels.charactersExited;
    controller._characterClickedEvent = &channels.characterClicked;
    Listen(channels.touchVat, controller, &Controller::OnTouchVat);
    Listen(channels.enableCharacters, controller, &Controller::OnEnableCharacter);
    Listen(channels.disableCharacters, controller, &Controller::OnDisableCharacter);
    AddWalks(controller);
}

}  // namespace TL::World::Game::ColourMixing
