/*
 * Builds the dressing-up scene and wires its parts together. The states run Load, Setup, Intro,
 * Interaction, Complete and Reward, and each but the last is told its successor. The done button
 * is what ends Interaction, by way of DressingUpLogic. The order of building matters: the logic
 * comes first, because the states take their data and state machine from it, and the opening
 * states come before the room, because the room fills in StateSetup.
 */
#include "app/content/Game-DressingUp/DressingUpScene.h"

#include "app/content/Game-DressingUp/DressingUpLogic.h"
#include "app/content/Game-DressingUp/DressingUpRoom.h"
#include "app/content/Game-DressingUp/States/StateComplete.h"
#include "app/content/Game-DressingUp/States/StateInteraction.h"
#include "app/content/Game-DressingUp/States/StateIntro.h"
#include "app/content/Game-DressingUp/States/StateLoad.h"
#include "app/content/Game-DressingUp/States/StateReward.h"
#include "app/core/Character/Tintling.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/Particles.h"
#include "app/core/Utils/StopVoiceOnLeaving.h"

namespace TL::World::GameDressingUp {

namespace {

DressingUpData& LoadData() {
    auto& data = App().Shared<DressingUpData>();
    data._rewardData = &App().Shared<RewardData>();
    // The data object is shared through App(), so building the scene again would otherwise append
    // every house a second time.
    data._characterAssetReferences.clear();
    // An entry names a character and the pictures of its door, window and icon. The addresses of
    // the character's info and template are worked out from the character itself.
    for (const JsonNode& house : JsonNode::FromFile(App().AssetFolder() / "data/dressing-houses.json").Items()) {
        const auto character = house["character"].As<CharacterType>();
        data._characterAssetReferences.push_back(
            {.character = character,
             .characterInfoAssetReference = CharacterInfoData::AddressOf(character),
             .doorAssetReference = house["door"].As<std::string>(),
             .windowAssetReference = house["window"].As<std::string>(),
             .iconAssetReference = house["icon"].As<std::string>(),
             .characterTemplateAssetReference = TintlingTemplateAddress(character)});
    }
    return data;
}

DressingUpLogic& AddLogic(Scene& scene) {
    Object& object = scene.Create("DressingUp");
    object.Add<StopVoiceOnLeaving>();
    auto& logic = object.Add<DressingUpLogic>();
    logic._data = &LoadData();
    logic._audioBus = &App().Shared<AudioBus>();
    logic._musicAssetReference = "music/dressing";
    // Set here directly, so the logic does not have to look for it at the first state change.
    logic._stateMachine = object.Add<StateMachine>();
    return logic;
}

// Adds a state under `name` and gives it the shared data and its successor. The name must be
// "State-" followed by the enumerator, because DressingUpLogic builds the same text to switch to
// it. The logic must already have its data and state machine, since both are used at once.
template <std::derived_from<StateBase> T>
T& AddState(const DressingUpLogic& logic, std::string name, State next) {
    auto& state = logic._stateMachine->AddState(std::move(name)).Add<T>();
    state._data = logic._data;
    state._nextState = next;
    return state;
}

StateSetup& AddOpeningStates(const DressingUpLogic& logic) {
    auto& channels = App().Shared<SceneChannels>();
    AddState<StateLoad>(logic, "State-Load", State::Setup)._activityData = &App().Shared<ActivityData>();

    auto& setup = AddState<StateSetup>(logic, "State-Setup", State::Intro);
    setup._eventSceneReady = &channels.sceneReady;
    // Ties the setup state to the loading screen: it is called when the channel reports that
    // loading is complete.
    Listen(channels.loadingComplete, setup, &StateSetup::UE_TransitionAnimationComplete);

    auto& intro = AddState<StateIntro>(logic, "State-Intro", State::Interaction);
    intro._audioBus = logic._audioBus;
    intro._voIntro = "vo/dressing/intro";
    return setup;
}

void AddInteractionState(const DressingUpLogic& logic, DressingUpWardrobe& wardrobe, ParticleSystem& sparkles) {
    auto& interaction = AddState<StateInteraction>(logic, "State-Interaction", State::Complete);
    interaction._wardrobe = wardrobe;
    interaction._particles = sparkles;
    interaction._audioBus = logic._audioBus;
    interaction._voInstructions = "vo/dressing/instructions";
    interaction._voHelp = "vo/dressing/help";
    interaction._sfxPickUp = "sfx/pick-up";
    interaction._sfxSuccess = "sfx/success";
    interaction._sfxFail = "sfx/swoosh-down";
}

void AddClosingStates(const DressingUpLogic& logic, ParticleSystem& confetti) {
    auto& complete = AddState<StateComplete>(logic, "State-Complete", State::Reward);
    complete._audioBus = logic._audioBus;
    // StateComplete picks one of these three by the gender in the character's info.
    complete._voFeedbackHe = "vo/dressing/feedback-he";
    complete._voFeedbackShe = "vo/dressing/feedback-she";
    complete._voFeedbackNeutral = "vo/dressing/feedback-neutral";
    complete._eventProfileActivityCompleted = &App().Shared<ProfileChannels>().activityCompleted;

    // The last state of the visit, so it is added without AddState and gets no successor, only the
    // channel for loading a scene.
    auto& reward = logic._stateMachine->AddState("State-Reward").Add<StateReward>();
    reward._activityData = &App().Shared<ActivityData>();
    reward._rewardParticles = confetti;
    reward._eventSceneLoad = &App().Shared<SceneChannels>().sceneLoad;
}

void AddControls(Object& ui, DressingUpLogic& logic, StateSetup& setup) {
    setup._backButton = AddBackButton(ui);

    // The anchor is the top right corner, so the negative insets move the button left and down
    // into the screen. It starts hidden and waits for the state change below.
    auto& done = AddRoundButton(ui, "Button-Done",
                                {.icon = "ui/tick",
                                 .anchor = Anchor::TopRight,
                                 .position = {-CornerInset, -CornerInset},
                                 .size = 156,
                                 .colour = Palette::Green,
                                 .start = ButtonStart::Hidden});
    done._eventPressed.Bind(logic, &DressingUpLogic::UE_Complete);
    // `done` refers to the button in the scene, not to a local object, so the captured reference
    // still holds after this function returns. States other than these two leave the button as it
    // is.
    logic._data->Event_StateChage.Bind(done, [&done](State state) {
        if (state == State::Interaction) done.Show();
        if (state == State::Complete) done.Hide();
    });
}

void BuildDressingUpScene(Scene& scene) {
    DressingUpLogic& logic = AddLogic(scene);
    StateSetup& setup = AddOpeningStates(logic);
    AddRoom(scene, setup);
    // The sparkles belong to the root of the scene, because StateInteraction moves this one
    // emitter to whichever slot has just received a prop.
    AddInteractionState(logic, AddWardrobe(scene, setup), AddSparkles(scene.Root()));
    AddClosingStates(logic, AddConfetti(scene.Root(), {-1, -2}));

    Object& ui = AddScreenCanvas(scene);
    AddFrame(ui, setup);
    AddControls(ui, logic, setup);
}

}  // namespace

void RegisterDressingUp(AssetLibrary& library) {
    library.RegisterScene("Game-DressingUp", BuildDressingUpScene);
}

}  // namespace TL::World::GameDressingUp
