/*
 * Builds the scene in code and registers it together with one draggable template per colour. The
 * wheel, the draggables and the states all point at one shared data object: a state writes its
 * successor there, and the logic component turns that into a change of state object. The states
 * run Intro, Instructions, Setup, Reveal, Interaction, Payoff, Reset, Complete, and from Complete
 * either back to Instructions for another round or on to Reward.
 */
#include "app/content/Game-OrderOfTheHues/OrderOfTheHuesScene.h"

#include "app/content/Game-OrderOfTheHues/Garden.h"
#include "app/content/Game-OrderOfTheHues/OrderOfTheHuesLogic.h"
#include "app/content/Game-OrderOfTheHues/States/EndStates.h"
#include "app/content/Game-OrderOfTheHues/States/RoundStates.h"
#include "app/content/Game-OrderOfTheHues/States/StateInteraction.h"
#include "app/content/Game-OrderOfTheHues/WheelFlower.h"
#include "app/core/Character/Tintling.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/Particles.h"
#include "app/core/Utils/StopVoiceOnLeaving.h"
#include "characters/TintlingColours.h"

namespace TL::World::GameOrderOfTheHues {
namespace {

// How many "missing" lines are set up, for one to five missing hues. StateReveal falls back to the
// first line for a count outside that range.
constexpr int MissingLines = 5;

// The one place that forms the address. Registration and the data's references both use it, and a
// template is found only while the two agree.
std::string DraggableAddress(CharacterType colour) {
    return fmt::format("Draggable-{}", EnumName(colour));
}

// The picture is a child, so its scale of 0.72 leaves the collider on the parent at full size.
void BuildDraggable(Object& object, CharacterType colour) {
    Object& body = object.Create("Tintling");
    body._scale = Vec2(0.72f);

    auto& draggable = object.Add<DraggableTintling>();
    draggable._snapToCenter = true;
    draggable._characterColor = colour;
    draggable._characterController = BuildTintling(
        body, colour,
        {.entrance = TintlingOptions::Entrance::Hidden, .shadow = false, .sortingOrder = Order::Tintlings});
    draggable._collider = object.Add<CircleCollider2D>();
    draggable._collider->_radius = 1.45f;
    // The circle's centre is raised above the origin, which lies between the feet: it reaches from
    // 0.6 below (0.85 - 1.45) to 2.3 above (0.85 + 1.45).
    draggable._collider->_offset = {0, 0.85f};
    // It cannot be picked up until dragging is switched on later.
    draggable.SetEnabledDragging(false);
    draggable._audioBus = &App().Shared<AudioBus>();
    draggable._sfxPickup = "sfx/pick-up";
    draggable._sfxDrop = "sfx/drop";
    draggable._sfxPopout = "sfx/pop";
}

OrderOfTheHuesData& GameData() {
    auto& data = App().Shared<OrderOfTheHuesData>();
    // This is called many times while one scene is built, and the data is shared, so the list is
    // filled only when empty. Without the check each call would add every colour again.
    if (data._characterAssetReferences.empty()) {
        for (const CharacterType colour : TintlingColours::ColorOrder) {
            data._characterAssetReferences.push_back({colour, DraggableAddress(colour)});
        }
    }
    return data;
}

Camera& AddCamera(Scene& scene) {
    Object& object = scene.Create("Camera");
    object._position.z = -10;
    auto& camera = object.Add<Camera>();
    camera._background = SkyColour;
    return camera;
}

// The wheel must exist already, since the container keeps a reference to it and AddRoundStates
// takes it from there.
DraggableContainer& AddDraggables(Scene& scene, ColorWheel& wheel) {
    Object& object = scene.Create("Draggables");
    auto& container = object.Add<DraggableContainer>();
    container._data = &GameData();
    container._colorWheel = wheel;
    container._targetPositions = AddToadstools(object);
    return container;
}

ParticleSystem& AddRewardConfetti(Scene& scene) {
    auto& confetti = AddConfetti(scene.Root(), {0, -1});
    confetti._area = {13, 1};
    confetti._sortingOrder = Order::Face;  // Behind the cheering Tintlings.
    return confetti;
}

// Creates the state's object under the name that the logic will ask for, and wires what the states
// have in common. The audio bus is set only on types that have such a member, so StateSetup and
// StateReset, which have none, can use this too.
template <class T>
T& AddState(StateMachine& states, State state, State next) {
    auto& component = states.AddState(StateObjectName(state)).Add<T>();
    component._data = &GameData();
    component._nextState = next;
    if constexpr (requires { component._audioBus; }) component._audioBus = &App().Shared<AudioBus>();
    return component;
}

void AddOpeningStates(StateMachine& states) {
    AddState<StateIntro>(states, State::Intro, State::Instructions)._voIntro = "vo/hues/intro";

    auto& instructions = AddState<StateInstructions>(states, State::Instructions, State::Setup);
    instructions._voThisIsAColorWheel = "vo/hues/this-is-a-wheel";
    instructions._voColorsAreInOrder = "vo/hues/in-order";
    instructions._voCanYouRemember = "vo/hues/remember";
    // The order matters: StateInstructions subtracts FewestHues to get its index, so the line for
    // 3 hues is entry 0 and the one for 5 is entry 2.
    for (int hues = FewestHues; hues <= MostHues; ++hues) {
        instructions._voSegments.emplace_back(fmt::format("vo/hues/segments-{}", hues));
    }
}

void AddRoundStates(StateMachine& states, DraggableContainer& draggables) {
    AddState<StateSetup>(states, State::Setup, State::Reveal);

    auto& reveal = AddState<StateReveal>(states, State::Reveal, State::Interaction);
    reveal._voSomeColoursRemoved = "vo/hues/removed";
    reveal._voDragSingular = "vo/hues/drag-one";
    reveal._voDragPlural = "vo/hues/drag-many";
    // Entry 0 is for one missing hue; StateReveal looks up the count less one.
    for (int missing = 1; missing <= MissingLines; ++missing) {
        reveal._voMissing.emplace_back(fmt::format("vo/hues/missing-{}", missing));
    }

    auto& interaction = AddState<StateInteraction>(states, State::Interaction, State::Payoff);
    interaction._draggableContainer = draggables;
    interaction._colorWheel = draggables._colorWheel;
    interaction._voSuccess = "vo/hues/success";
    interaction._voFail = "vo/hues/fail";
    interaction._sfxSuccess = "sfx/success";
    interaction._sfxFail = "sfx/wrong";

    auto& payoff = AddState<StatePayoff>(states, State::Payoff, State::Reset);
    payoff._voFeedbackWellDone = "vo/hues/well-done";
    payoff._voFeedbackRightOrder = "vo/hues/right-order";

    // Reset leads to Complete after every round, and Complete decides whether the game goes on.
    AddState<StateReset>(states, State::Reset, State::Complete);
}

void AddEndStates(StateMachine& states, Camera& camera, ParticleSystem& confetti) {
    auto& profile = App().Shared<ProfileChannels>();
    auto& channels = App().Shared<SceneChannels>();

    // Instructions is the way on while rounds remain, and after its first visit it passes straight
    // to Setup. After the last round StateComplete puts its reward state in place of this one.
    auto& complete = AddState<StateComplete>(states, State::Complete, State::Instructions);
    complete._camera = camera;
    complete._completeY = 0.6f;  // The foot of the picture stays where it is.
    complete._voFeedbackBeautifulColourWheel = "vo/hues/beautiful";
    complete._voFeedbackColourWheelExpert = "vo/hues/expert";
    complete._eventProfileActivityCompleted = &profile.activityCompleted;
    complete._eventProfileReleaseReward = &profile.releaseReward;

    // Wired by hand, because StateReward is no StateBase: it has no data and no next state for
    // AddState to fill in. It leaves by loading a scene instead.
    auto& reward = states.AddState(StateObjectName(State::Reward)).Add<StateReward>();
    reward._activityData = &App().Shared<ActivityData>();
    reward._rewardParticles = confetti;
    reward._eventSceneLoad = &channels.sceneLoad;
    reward._audioBus = &App().Shared<AudioBus>();
    reward._sfxFanfare = "sfx/fanfare";
    // The fanfare follows the announcement of the state, while the confetti and the timer for
    // leaving start when the state's object is enabled.
    GameData().Event_StateChage.Bind(reward, [&reward](State state) {
        if (state == State::Reward) reward.PlaySFXFanfare();
    });
}

StateMachine& AddLogic(Scene& scene) {
    auto& channels = App().Shared<SceneChannels>();
    Object& object = scene.Create("OrderOfTheHues");
    object.Add<StopVoiceOnLeaving>();
    auto& states = object.Add<StateMachine>();
    auto& logic = object.Add<OrderOfTheHuesLogic>();
    logic._data = &GameData();
    logic._activityData = &App().Shared<ActivityData>();
    logic._audioBus = &App().Shared<AudioBus>();
    logic._musicAssetReference = "music/hues";
    logic._eventSceneReady = &channels.sceneReady;
    // This lift of the overlay is what starts the game once the record is in.
    Listen(channels.loadingComplete, logic, &OrderOfTheHuesLogic::UE_TransitionAnimationComplete);
    return states;
}

void BuildOrderOfTheHuesScene(Scene& scene) {
    Camera& camera = AddCamera(scene);
    AddGarden(scene);
    // The wheel is an argument here, so it is built before the draggables that refer to it.
    DraggableContainer& draggables = AddDraggables(scene, AddWheelFlower(scene, GameData()));
    ParticleSystem& confetti = AddRewardConfetti(scene);
    AddBackButton(AddScreenCanvas(scene));

    // Last, so that the wheel and the characters are listening when the record arrives, and hear of each state before
    // it can pass on to the next.
    StateMachine& states = AddLogic(scene);
    AddOpeningStates(states);
    AddRoundStates(states, draggables);
    AddEndStates(states, camera, confetti);
}

}  // namespace

void RegisterOrderOfTheHues(AssetLibrary& library) {
    library.RegisterScene("Game-OrderOfTheHues", BuildOrderOfTheHuesScene);
    for (const CharacterType colour : TintlingColours::ColorOrder) {
        // The colour is captured by value, since the loop variable is gone by the time a template
        // is built.
        library.RegisterTemplate(DraggableAddress(colour),
                                 [colour](Object& object) { BuildDraggable(object, colour); });
    }
}

}  // namespace TL::World::GameOrderOfTheHues
