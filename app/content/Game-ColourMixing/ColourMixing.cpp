/*
 * Builds the game's scene in code and registers the builder under the scene's name. The logic
 * object comes first, then the room, vats, characters and screen controls, and last the eight
 * states, which take references to those parts. States and parts talk through shared channels: a
 * state holds pointers to channels that it raises and is a listener on those that it waits for.
 * The logic reaches a state through the field that AddState fills, so all of them must be filled
 * before the game starts.
 */
#include "app/content/Game-ColourMixing/ColourMixing.h"

#include "app/content/Game-ColourMixing/Machine/Item_Controller.h"
#include "app/content/Game-ColourMixing/Scene/Workshop.h"
#include "app/content/Game-ColourMixing/States/ColourMixing_State_AddColours.h"
#include "app/content/Game-ColourMixing/States/ColourMixing_State_AddMoreColour.h"
#include "app/content/Game-ColourMixing/States/ColourMixing_State_BlackAndWhite.h"
#include "app/content/Game-ColourMixing/States/ColourMixing_State_ChangeMode.h"
#include "app/content/Game-ColourMixing/States/ColourMixing_State_MixColours.h"
#include "app/content/Game-ColourMixing/States/ColourMixing_State_PickItem.h"
#include "app/content/Game-ColourMixing/States/ColourMixing_State_Reveal.h"
#include "app/content/Game-ColourMixing/States/ColourMixing_State_Reward.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/Particles.h"
#include "app/core/Utils/StopVoiceOnLeaving.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::Game::ColourMixing {

namespace {

/// A button in the top right corner, `slot` places from the edge. It waits to be shown, and speaks through a channel.
GeneralUIButton& AddGameButton(Object& canvas, std::string name, std::string icon, Color colour, float slot,
                               GameEvent_Void& pressed) {
    // The position is measured from the top right corner, so both offsets are negative. Slot 0
    // lies CornerInset + 10 below the edge and slot 1 lies CornerInset + 205 below it; with a size
    // of 160 and a step of 195, that leaves a gap of 35 between neighbours.
    auto& button = AddRoundButton(canvas, std::move(name),
                                  {.icon = std::move(icon),
                                   .anchor = Anchor::TopRight,
                                   .position = {-CornerInset - 10, -CornerInset - 10 - slot * 195},
                                   .size = 160,
                                   .colour = colour,
                                   .start = ButtonStart::Hidden});
    // The handler keeps a reference to the channel, not a copy, so the channel must outlive the
    // button. Both callers pass members of the shared channels.
    button._eventPressed.Bind(button, [&pressed] { pressed.Raise(); });
    return button;
}

// Fills in what ColourMixing_Logic::OnCreate uses at once: the interaction switch, the activity
// data and the game data. It must also run before any AddState call, since that needs the state
// machine made here.
void WireLogic(ColourMixing_Logic& logic) {
    logic._activityData = &App().Shared<ActivityData>();
    logic._gameData = &App().Shared<ColourMixing_GameData>();
    // GetConfig falls back to this record when no active one is valid, and HandleConfigLoaded
    // tries it when another record fails to load.
    logic._debugConfig = "mixing-green";
    // The logic's NamesAndCodes and MixMatrix dereference these two pointers, so both tables are
    // loaded here, before a state can ask for a mix.
    logic._namesAndCodes = App().Assets().LoadNow<DataConfigColourMixingColours>("mixing-colours");
    logic._mixMatrix = App().Assets().LoadNow<DataConfigColourMixingColourMatrix>("mixing-matrix");
    logic._audioBus = &App().Shared<AudioBus>();
    logic._interactionIsEnabled = &Channels().interactionIsEnabled;
    logic._stateMachine = logic.GetObject().Add<StateMachine>();
    logic.GetObject().Add<StopVoiceOnLeaving>();
}

/// Makes a state, and puts its object in the driver's `field`.
template <class State>
State& AddState(ColourMixing_Logic& logic, Ref<Object>& field, std::string name) {
    // The field is what the matching GoTo method hands to ChangeState. Each state has an object of
    // its own, so its listeners can rest while another state is active.
    field = logic._stateMachine->AddState(std::move(name));
    auto& state = field->Add<State>();
    state._logic = logic;
    return state;
}

// The random machine must already be built, because the state copies its items parent and skip
// button from it. The link runs both ways: the last line gives the machine its state.
void AddPickItemState(ColourMixing_Logic& logic, const VatSets& vats, const Room& room,
                      RandomMachine_Controller& machine) {
    using State = ColourMixing_State_PickItem;
    auto& channels = Channels();
    auto& state = AddState<State>(logic, logic._pickItem, "State-PickItem");
    // The state inherits from VatSets, so this assigns only that base part and leaves the state's
    // other fields alone.
    static_cast<VatSets&>(state) = vats;
    state._musicAudioReference = "music/mixing";
    state._voIntroAssetReferences = {"vo/mixing/intro"};
    state._voItemNameIntroA = "vo/mixing/it-is-a";
    state._voItemNameIntroAn = "vo/mixing/it-is-an";
    state._voContinuePrompt = {"vo/mixing/continue"};
    state._voLetsGetMixing = "vo/mixing/lets-get-mixing";
    state._itemsParent = machine._itemsParent;
    state._screens = room.screens;
    state._darkOverlay = room.darkOverlay;
    state._skipStateButton = machine._skipStateButton;
    state._interactionIsEnabled = &channels.interactionIsEnabled;
    state._eventSceneReady = &App().Shared<SceneChannels>().sceneReady;
    state._itemsCreatedEvent = &channels.itemsCreated;
    state._hideRandomMachineEvent = &channels.hideRandomMachine;
    state._showRandomMachineLeverEvent = &channels.showRandomMachineLever;
    state._eventLanded.Bind(AddSparkles(machine.GetObject()), &ParticleSystem::Play);
    // Three states listen to the tick: this one, the one that adds more colour, and the black and
    // white one. One press does not reach all three because only the active state hears it.
    Listen(channels.tickPressed, state, &State::OnSkipState);
    machine._state = state;
}

// Most of this state's input arrives by channel: the panel's reveal, the mode swap, the colour
// chosen, the vat tapped or filled, and the mix button. A handler added to the state does nothing
// until it is registered here.
void AddAddColoursState(ColourMixing_Logic& logic, ColourOptionsPanelController& panel) {
    using State = ColourMixing_State_AddColours;
    auto& channels = Channels();
    auto& state = AddState<State>(logic, logic._addColours, "State-AddColours");
    state._voIntro = "vo/mixing/fill-the-tanks";
    state._voPickPaintColour = "vo/mixing/pick-paint";
    state._voPickInkColour = "vo/mixing/pick-ink";
    state._voPickAnotherPaintColour = "vo/mixing/pick-another-paint";
    state._voPickAnotherInkColour = "vo/mixing/pick-another-ink";
    state._voTapOtherVat = "vo/mixing/tap-other-tank";
    state._voUseYourPaintsToMix = "vo/mixing/mix-paints";
    state._voUseYourInksToMix = "vo/mixing/mix-inks";
    state._sfxVatSelected = "sfx/select";
    state._sfxVatFill = "sfx/pour";
    state._sfxMixButton = "sfx/press";
    state._colourOptionsPanel = panel;
    // The panel owns one group of options for each mode, and the state gets both so that it can
    // work in either without asking the panel again.
    state._rybColours = panel._rybGroup;
    state._cymColours = panel._cymGroup;
    state._interactionIsEnabled = &channels.interactionIsEnabled;
    state._hideColourOptionsPanelEvent = &channels.hideColourOptionsPanel;
    state._disableColourOptionEvent = &channels.disableColourOption;
    state._highlightVatEvent = &channels.highlightVat;
    Listen(channels.colourOptionsRevealed, state, &State::OnColourOptionsPanelRevealed);
    Listen(channels.swapMode, state, &State::OnSwapMode);
    Listen(channels.colourOptionClicked, state, &State::OnColourOptionClicked);
    Listen(channels.vatClicked, state, &State::OnVatSelected);
    Listen(channels.vatFilled, state, &State::OnVatFilled);
    Listen(channels.mixButtonClicked, state, &State::OnMixButtonClicked);
}

// The field is called _swapModes, so GoToSwapModes is the way into this state. It gets the same
// vat sets as the pick-item state and, unlike its neighbours, has no channel to wait for.
void AddChangeModeState(ColourMixing_Logic& logic, const VatSets& vats) {
    auto& state = AddState<ColourMixing_State_ChangeMode>(logic, logic._swapModes, "State-ChangeMode");
    static_cast<VatSets&>(state) = vats;
    state._sfxSwapVats = "sfx/mixing-swap-vats";
    state._sfxDing = "sfx/ding";
    state._hideColourOptionsPanelEvent = &Channels().hideColourOptionsPanel;
}

void AddMixColoursState(ColourMixing_Logic& logic) {
    using State = ColourMixing_State_MixColours;
    auto& channels = Channels();
    auto& state = AddState<State>(logic, logic._mixColours, "State-MixColours");
    state._sfxMixing = {"sfx/pour", "sfx/mixing"};
    state._sfxDing = "sfx/ding";
    state._voWellDone = "vo/mixing/new-colour";
    // Raising this channel asks for the animation, and mixAnimationComplete, bound below, reports
    // its end. If nothing raised the second, OnMixAnimationComplete would not be called and the
    // state would wait on.
    state._playMixAnimationEvent = &channels.playMixAnimation;
    state._updateMixButtonColour01Event = &channels.updateMixButtonColour01;
    state._updateMixButtonColour02Event = &channels.updateMixButtonColour02;
    Listen(channels.mixAnimationComplete, state, &State::OnMixAnimationComplete);
}

// Covers both halves of the extra-colour step: the levers (shown, pulled, hidden) and the
// animation that follows a pull. The tick is the way to skip it.
void AddAddMoreColourState(ColourMixing_Logic& logic, GeneralUIButton& tick) {
    using State = ColourMixing_State_AddMoreColour;
    auto& channels = Channels();
    auto& state = AddState<State>(logic, logic._addMoreColour, "State-AddMoreColour");
    state._leastViewWidth = 13.2f;  // A pulled lever on either side.
    state._voAddMore = "vo/mixing/add-more";
    state._voPullForInk = "vo/mixing/pull-for-ink";
    state._voPullForPaint = "vo/mixing/pull-for-paint";
    state._voTapTheTick = "vo/mixing/tap-the-tick";
    state._voMixComplete = "vo/mixing/colour-changed";
    state._sfxMixing = "sfx/mixing";
    state._skipStateButton = tick;
    state._interactionIsEnabled = &channels.interactionIsEnabled;
    // This channel carries a bool and concerns the levers together, while the two after it carry a
    // text and concern a single lever. The names differ by little, so check the type when wiring
    // another listener.
    state._showLeversEvent = &channels.showLevers;
    state._hideLeverEvent = &channels.hideLever;
    state._showLeverEvent = &channels.showLever;
    state._playAddMoreAnimationEvent = &channels.playAddMoreAnimation;
    state._updateMixButtonColour01Event = &channels.updateMixButtonColour01;
    state._updateMixButtonColour02Event = &channels.updateMixButtonColour02;
    Listen(channels.leverRevealed, state, &State::OnLeversRevealed);
    Listen(channels.leverPulled, state, &State::OnLeverPulled);
    Listen(channels.addMoreAnimationComplete, state, &State::OnAddMoreAnimationComplete);
    Listen(channels.tickPressed, state, &State::OnSkipState);
}

// Wires the step in which Black and White change the mix. Characters entering, touching and
// leaving are requests going out; each finished entrance, exit or colour effect comes back as a
// separate event. The state also holds both corner buttons, tick and undo.
void AddBlackAndWhiteState(ColourMixing_Logic& logic, GeneralUIButton& tick, GeneralUIButton& undo) {
    using State = ColourMixing_State_BlackAndWhite;
    auto& channels = Channels();
    auto& state = AddState<State>(logic, logic._blackAndWhite, "State-BlackAndWhite");
    state._leastViewWidth = 11.4f;  // The undo button beside the right tank.
    state._voTapTheCharacters = {"vo/mixing/tap-black", "vo/mixing/tap-white"};
    state._voWellDone = "vo/mixing/well-done";
    state._voUndoPrompt = "vo/mixing/undo";
    state._sfxCharactersEnter = "sfx/characters-enter";
    state._sfxCharactersExit = "sfx/characters-exit";
    state._sfxColourMagic = "sfx/colour-magic";
    state._skipStateButton = tick;
    state._undoButton = undo;
    state._interactionIsEnabled = &channels.interactionIsEnabled;
    state._playCharactersEnterEvent = &channels.playCharactersEnter;
    state._playCharactersExitEvent = &channels.playCharactersExit;
    state._touchVatEvent = &channels.touchVat;
    state._playColourMagicAnimationEvent = &channels.playColourMagicAnimation;
    // These requests are separate from the interaction switch: a disabled character still takes a
    // tap and answers with the undo prompt, while the switch silences taps altogether.
    state._enableCharactersEvent = &channels.enableCharacters;
    state._disableCharactersEvent = &channels.disableCharacters;
    Listen(channels.charactersEntered, state, &State::OnCharactersEntered);
    Listen(channels.charactersExited, state, &State::OnCharactersExited);
    Listen(channels.characterClicked, state, &State::OnCharacterClicked);
    Listen(channels.colourMagicComplete, state, &State::OnColourMagicComplete);
    Listen(channels.undoPressed, state, &State::OnUndoClicked);
    Listen(channels.tickPressed, state, &State::OnSkipState);
}

// Returns the state because the reward state has to bind to its _eventRevealed.
ColourMixing_State_Reveal& AddRevealState(ColourMixing_Logic& logic, const Room& room) {
    auto& profile = App().Shared<ProfileChannels>();
    auto& state = AddState<ColourMixing_State_Reveal>(logic, logic._reveal, "State-Reveal");
    state._voFunSurprise = "vo/mixing/surprise";
    state._voOutro = {"vo/mixing/outro-1", "vo/mixing/outro-2"};
    state._sfxHideVats = "sfx/mixing-hide-vats";
    state._sfxOpenDoors = "sfx/mixing-platform";
    state._itemParent = room.itemParent;
    state._rewardParticles = room.confetti;
    state._doors = room.doors;
    state._platform = room.platform;
    state._emptyFloor = room.emptyFloor;
    state._profileActivityCompletedEvent = &profile.activityCompleted;
    state._profileReleaseRewardEvent = &profile.releaseReward;
    state._profileDoSaveColouredItem = &profile.colouredItem;

    // The rays behind the doors are not drawn until the doors are about to open.
    Object& alcove = *room.alcove;
    // The profile channel is shared beyond this scene. Placing the listener on the state's own
    // object means the alcove answers only while the reveal is active, not whenever a coloured
    // item is saved.
    Listen(state.GetObject(), profile.colouredItem, alcove, [&alcove] { alcove.SetActive(true); });

    Object& item = *room.itemParent;
    state._eventRevealed.Bind(item, [&item] {
        constexpr float hop = 0.32f;
        // Squash first, since the tween's target is worked out from the squashed scale. An item at
        // scale 1 drops to (1.06, 0.92), then stretches to about (0.975, 1.03), and PingPong
        // brings it back.
        item._scale *= Vec2(1.06f, 0.92f);
        TweenScale(item, item._scale * Vec2(0.92f, 1.12f), hop).SetEase(Ease::OutCubic).PingPong();
        // Sharing the same duration with the stretch makes the item tallest at the top of its hop,
        // 0.3 above where it stood.
        TweenMoveY(item, item._position.y + 0.3f, hop).SetEase(Ease::OutQuad).PingPong();
    });
    return state;
}

void AddRewardState(ColourMixing_Logic& logic, ColourMixing_State_Reveal& reveal) {
    auto& state = AddState<ColourMixing_State_Reward>(logic, logic._reward, "State-Reward");
    state._audioBus = &App().Shared<AudioBus>();
    state._sfxFanfare = "sfx/fanfare";
    state._eventSceneLoad = &App().Shared<SceneChannels>().sceneLoad;
    // The fanfare belongs to the reward state but is set off by the reveal state's event, which is
    // why that state is passed in.
    reveal._eventRevealed.Bind(state, &ColourMixing_State_Reward::PlaySFXFanfare);
}

// Order matters here. The logic and its state machine come before the vats and states that take
// the logic, and the scene's parts come before the states that copy references to them.
void BuildColourMixingScene(Scene& scene) {
    auto& channels = Channels();
    auto& logic = scene.Create("ColourMixing").Add<ColourMixing_Logic>();
    WireLogic(logic);

    const Room room = AddRoom(scene);
    const VatSets vats = AddVatSets(scene, logic);
    AddBlackAndWhite(scene);

    Object& canvas = AddScreenCanvas(scene);
    auto& panel = AddOptionPanel(canvas);
    // The tick takes slot 0 and undo slot 1, directly below it. Both start hidden, so a state has
    // to show them.
    auto& tick = AddGameButton(canvas, "Button-Done", "ui/tick", Palette::Green, 0, channels.tickPressed);
    auto& undo = AddGameButton(canvas, "Button-Undo", "ui/undo", Palette::Orange, 1, channels.undoPressed);
    AddBackButton(canvas);

    // The machine is built as an argument, so it is complete before the body of AddPickItemState
    // reads its fields.
    AddPickItemState(logic, vats, room, AddRandomMachine(scene, tick));
    AddAddColoursState(logic, panel);
    AddChangeModeState(logic, vats);
    AddMixColoursState(logic);
    AddAddMoreColourState(logic, tick);
    AddBlackAndWhiteState(logic, tick, undo);
    // The inner call runs first, so the reveal state exists by the time the reward state binds to
    // its event.
    AddRewardState(logic, AddRevealState(logic, room));

    // With its record already in memory the game begins as it is created, so everything else must be listening by then.
    logic.GetObject().SetSiblingIndex(scene.Root().Children().size());
}

}  // namespace

void RegisterColourMixing(AssetLibrary& library) {
    // Hands over the builder without calling it; no object of the scene is made during
    // registration.
    library.RegisterScene("Game-ColourMixing", BuildColourMixingScene);
    RegisterItems(library);
}

}  // namespace TL::World::Game::ColourMixing
