/*
 * Builds the scene and ties the game's states to the train, the platform layouts and the shared
 * assets. The states change through `SE_Logic` and share their data through
 * `SortingExpressAssets`. Items are not built here; their templates use the same shared flags and
 * events, so a drop reaches the interaction state without a direct link. Train and layouts must
 * exist before the states, which keep references to their parts.
 */
#include "app/content/Game-SortingExpress/SortingExpressScene.h"

#include "app/content/Game-SortingExpress/Data/SortingExpressAssets.h"
#include "app/content/Game-SortingExpress/Items.h"
#include "app/content/Game-SortingExpress/States/SE_Intro.h"
#include "app/content/Game-SortingExpress/States/SE_StateEndOfGame.h"
#include "app/content/Game-SortingExpress/States/SE_StateGameInteraction.h"
#include "app/content/Game-SortingExpress/States/SE_StateGameIntro.h"
#include "app/content/Game-SortingExpress/States/SE_StateLoadAssets.h"
#include "app/content/Game-SortingExpress/States/SE_StateLoadData.h"
#include "app/content/Game-SortingExpress/States/SE_StateRoundComplete.h"
#include "app/content/Game-SortingExpress/Station.h"
#include "app/content/Game-SortingExpress/Train.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/SceneChannels.h"
#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/Particles.h"
#include "app/core/Utils/StopVoiceOnLeaving.h"

namespace TL::World::Game::SortingExpress {

namespace {

// The item templates ask for this same instance. With another one, items and states would raise
// and hear different events.
SortingExpressAssets& Shared() {
    return App().Shared<SortingExpressAssets>();
}

/// Adds a state, and gives its object to the logic's field `slot`.
template <class State>
State& AddState(SE_Logic& logic, Ref<Object>& slot, std::string name) {
    // Fills the field that the matching `GoTo` method of `SE_Logic` reads; a state added without
    // it could not be reached that way.
    slot = logic._stateMachine->AddState(std::move(name));
    auto& state = slot->Add<State>();
    // Set here for all states, so the functions below fill in only what is particular to each.
    state._logic = logic;
    return state;
}

// Keeps the order of the layout's children, so an index in the result is also the index of the
// child.
std::vector<Ref<Object>> PlacesOf(const Object& layout) {
    std::vector<Ref<Object>> places;
    for (const auto& place : layout.Children()) places.emplace_back(*place);
    return places;
}

// Returns the state because `AddEndOfGame` needs a reference to it.
SE_StateLoadData& AddLoadData(SE_Logic& logic, const Train& train) {
    auto& state = AddState<SE_StateLoadData>(logic, logic._loadData, "State-LoadData");
    state._activityData = &App().Shared<ActivityData>();
    state._gameData = &Shared().gameData;
    state._debugConfig = "sorting-red";
    state._music = "music/sorting";
    state._trainDriverPosition = train.driverPosition;
    state._interactionIsEnabled = &Shared().interactionEnabled;
    state._isFirstTimePlaying = &Shared().firstTimePlaying;
    state._doSceneReadyEvent = &App().Shared<SceneChannels>().sceneReady;
    return state;
}

// The order of `_colours` matters as well as its content. With this one, `RandomHuesFor` has red
// and blue to offer a yellow record, and nothing for a red one, whose rounds must name all three
// hues.
void AddLoadAssets(SE_Logic& logic, const Train& train, const PlatformLayouts& layouts) {
    using enum CharacterType;
    auto& state = AddState<SE_StateLoadAssets>(logic, logic._loadAssets, "State-LoadAssets");
    state._gameData = &Shared().gameData;
    // Loaded while the scene is being built, so the list must be registered by then.
    state._itemList = App().Assets().LoadNow<SortingExpress_ItemList>(ItemListAddress);
    // Any three up to brown are easy to tell apart. Records of the later colours name all their hues.
    state._colours = {Red,  Blue, Yellow, Green,   Purple,  White,  Brown,    Orange, Black,     Pink,
                      Grey, Cyan, Lime,   Magenta, SkyBlue, Violet, DeepBlue, Indigo, LightGrey, DarkGrey};
    state._carriages = train.carriages;
    state._itemPositionsOption00 = layouts.option00;
    state._itemPositionsOption01 = layouts.option01;
    state._currentItemPositionOption = &Shared().currentItemPositionOption;
}

void AddGameIntro(SE_Logic& logic, const Train& train, const PlatformLayouts& layouts) {
    auto& state = AddState<SE_StateGameIntro>(logic, logic._gameIntro, "State-GameIntro");
    state._gameData = &Shared().gameData;
    state._trainSound = "sfx/sorting-toot";
    state._sortingExpressArrived = "vo/sorting/arrived";
    state._gameExplainer = "vo/sorting/explainer";
    state._trainAnimation = train.animator;
    // The single places of each layout, where the asset-loading state gets the layouts as a whole.
    state._items00 = PlacesOf(layouts.option00);
    state._items01 = PlacesOf(layouts.option01);
    // The same value that the asset-loading state gets, so both mean the same layout.
    state._currentItemPositionOption = &Shared().currentItemPositionOption;
    state._isFirstTimePlaying = &Shared().firstTimePlaying;
    // The round-complete state listens to this event too, so the event alone does not say whether
    // an intro or an outro has ended.
    Listen(Shared().trainAnimationFinished, state, &SE_StateGameIntro::OnTrainIntroFinished);
}

// Sits between items and carriages: it hears of a drop, can read from the carriages' flag whether
// the item was claimed, and holds the two events that send an item in or back.
void AddGameInteraction(SE_Logic& logic) {
    auto& state = AddState<SE_StateGameInteraction>(logic, logic._gameInteraction, "State-GameInteraction");
    state._gameData = &Shared().gameData;
    state._isInteractionEnabled = &Shared().interactionEnabled;
    state._isDragging = &Shared().isDragging;
    state._isItemOverCorrectCarriage = &Shared().itemOverCorrectCarriage;
    state._putItemInCarriageEvent = &Shared().putItemInCarriage;
    state._putItemBackEvent = &Shared().putItemBack;
    Listen(Shared().itemDropped, state, &SE_StateGameInteraction::OnItemDropped);
}

void AddRoundComplete(SE_Logic& logic, const Train& train) {
    auto& state = AddState<SE_StateRoundComplete>(logic, logic._roundComplete, "State-RoundComplete");
    state._gameData = &Shared().gameData;
    state._wellDone = "vo/sorting/well-done";
    state._encourage = "vo/sorting/encourage";
    state._train = train.animator->GetObject();
    state._trainAnimation = train.animator;
    // Each item built from a template answers this by destroying its object, and wherever a
    // carriage hears it, `OnDestroyItems` starts its count again at 0.
    state._destroyItemsEvent = &Shared().destroyItems;
    Listen(Shared().trainAnimationFinished, state, &SE_StateRoundComplete::OnTrainAnimationFinished);
}

void AddEndOfGame(SE_Logic& logic, const Train& train, SE_StateLoadData& loadData) {
    auto& state = AddState<SE_StateEndOfGame>(logic, logic._endOfGame, "State-EndOfGame");
    state._gameData = &Shared().gameData;
    state._loadDataState = loadData;
    state._endOfGame = "vo/sorting/end-of-game";
    // Loaded now and not at the end of a game, so that an empty list stops the building of the
    // scene with the name of the file to mend.
    state._endOfGameAC = App().Assets().LoadNow<Kelvara::Audio::AudioConfig>(state._endOfGame.Address());
    if (state._endOfGameAC->totalReferences() == 0) {
        throw DataError(fmt::format("audio/{}.json: audioReferences is empty", state._endOfGame.Address()));
    }
    // Hangs on the scene's root and not on the state's object.
    state._celebrateParticles = AddConfetti(logic.GetObject().GetScene().Root(), {0, -1});
    state._trainAnimation = train.animator;
    state._profileActivityCompletedEvent = &App().Shared<ProfileChannels>().activityCompleted;
    state._profileReleaseRewardEvent = &App().Shared<ProfileChannels>().releaseReward;
    state._eventSceneLoad = &App().Shared<SceneChannels>().sceneLoad;
}

void BuildSortingExpressScene(Scene& scene) {
    AddStation(scene);
    const Train train = AddTrain(scene);
    const PlatformLayouts layouts = AddPlatformLayouts(scene);
    AddBackButton(AddScreenCanvas(scene));

    auto& logic = scene.Create("SortingExpress").Add<SE_Logic>();
    logic._audioBus = &App().Shared<AudioBus>();
    // Must come before the first `AddState`, which puts its object into this machine.
    logic._stateMachine = logic.GetObject().Add<StateMachine>();
    logic.GetObject().Add<StopVoiceOnLeaving>();

    auto& loadData = AddLoadData(logic, train);
    AddState<SE_Intro>(logic, logic._intro, "State-Intro")._introAudio = "vo/sorting/intro";
    AddLoadAssets(logic, train, layouts);
    AddGameIntro(logic, train, layouts);
    AddGameInteraction(logic);
    AddRoundComplete(logic, train);
    AddEndOfGame(logic, train, loadData);
    // Comes after `AddLoadData`, which fills `_loadData`; before that there would be no state to
    // start with.
    logic._stateMachine->_defaultState = logic._loadData;
}

}  // namespace

// Registers the items along with the scene, because building the scene loads their list at once.
void RegisterSortingExpress(AssetLibrary& library) {
    RegisterItems(library);
    library.RegisterScene("Game-SortingExpress", BuildSortingExpressScene);
}

}  // namespace TL::World::Game::SortingExpress
