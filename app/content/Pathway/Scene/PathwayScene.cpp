/*
 * Builds the hub scene of a pathway and registers one such scene for each colour. The builder
 * makes the world first, then the manager and its helpers, then the states, and gives each part
 * the references it needs. Once the scene runs, the parts speak over shared channels: a tap
 * reaches the user-control state, which sends the character off, and the arrival comes back to it;
 * what it asks for next goes to the manager, which changes the state.
 */
#include "app/content/Pathway/Scene/PathwayScene.h"

#include "app/content/OfflineAlerts/OfflineAlertScene.h"
#include "app/content/Pathway/CharacterMovement.h"
#include "app/content/Pathway/Events/PathwayChannels.h"
#include "app/content/Pathway/Scene/HubLayout.h"
#include "app/content/Pathway/Scene/HubScreen.h"
#include "app/content/Pathway/Scene/Places.h"
#include "app/content/Pathway/Scene/Scenery.h"
#include "app/content/Pathway/States/StateEnterExisting.h"
#include "app/content/Pathway/States/StateEnterNew.h"
#include "app/content/Pathway/States/StateLoad.h"
#include "app/content/Pathway/States/StateReturnFromActivity.h"
#include "app/content/Pathway/States/StateReturnFromDressingUp.h"
#include "app/content/Pathway/States/StateSetup.h"
#include "app/content/Pathway/States/StateUserControl.h"
#include "app/content/Pathway/States/StateVideoPlayer.h"
#include "app/content/Pathway/UserInputMonitor.h"
#include "app/content/RewardPopover/RewardPopoverScene.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/SceneChannels.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::Pathway {

namespace {

/// Between the signpost back and the house.
constexpr Vec2 StartPosition{6.7f, -3.75f};

// Lives just as long as the call to Build. What stays behind in the scene must therefore point at
// components and shared objects, never at the builder.
class HubBuilder final {
public:
    HubBuilder(Scene& scene, CharacterType colour)
        : _scene(scene),
          _colour(colour),
          _record(App().Assets().LoadNow<DataConfigPathway>(PathwayRecordAddress(colour))) {}

    // The order matters, as later steps use what earlier ones stored: the camera follows the
    // agent, the screen binds to the manager, and the states take the camera, the help and the
    // offline checker.
    void Build() {
        AddCharacter();
        AddCamera();
        AddScenery(_scene, _colour);
        Object& places = AddPlaces(_scene, *_record);

        AddManager();
        AddHelp();
        AddOfflineChecker();
        // Comes ahead of the states because two of them need its parts: the return state takes the
        // door and the video state the popover.
        const HubScreen screen = AddHubScreen(_scene, *_manager, _colour);

        AddSetupState(places);
        AddEntryStates();
        AddReturnState(screen.rewardDoor);
        AddUserControlState();
        AddVideoState(screen.videoPopover);
        _manager->_stateLoadGame = AddLoadState<StateLoadGame>("State-LoadGame");
        _manager->_stateLoadHubScene = AddLoadState<StateLoadHub>("State-LoadHub");
    }

private:
    void AddCharacter() {
        // The holder carries the movement and the template supplies the figure beneath it, so any
        // pathway's character walks by the same components.
        Object& holder = _scene.Create("Character", StartPosition);
        App().Assets().LoadNow<Template>(_record->characterAssetReference().Address())->Instantiate(holder);
        _agent = holder.Add<NavAgent>();
        _agent->_walkableArea = WalkableArea;
        _agent->_speed = 4.2f;

        auto& mover = holder.Add<CharacterMover>();
        mover._pathwayData = &_data;
        // Both the facing component and the user-control state listen to this channel, so an
        // arrival turns the character and lets the touched place respond.
        mover._eventTargetReached = &_hub.targetReached;
        Listen(_hub.headTowardsTarget, mover, &CharacterMover::OnEvent_HeadTowardsTarget);

        auto& facing = holder.Add<CharacterFacingDirection>();
        facing._pathwayData = &_data;
        Listen(_hub.headTowardsTarget, facing, &CharacterFacingDirection::OnEvent_HeadTowardsTarget);
        Listen(_hub.targetReached, facing, &CharacterFacingDirection::OnEvent_TargetReached);
    }

    void AddCamera() {
        Object& camera = _scene.Create("Camera");
        camera.Add<Camera>();
        _camera = camera.Add<CameraFollow>();
        // Needs the agent, so the character must have been added before.
        _camera->_targets = {_agent->GetObject()};
        _camera->_offset = {1.2f, 0};  // The character stops to the left of what it touches.
        _camera->_bounds = HubBounds;

        auto& input = _scene.Create("Input").Add<UserInputMonitor>();
        input._fingerMoveUpdateDelay = 0.15f;
        // The user-control state listens to this channel, which makes it the one to answer taps on
        // the ground.
        input._eventUserInteraction = &_hub.groundTapped;
    }

    void AddManager() {
        auto& manager = _scene.Create("PathwayManager").Add<PathwayManager>();
        manager._stateMachine = manager.GetObject().Add<StateMachine>();
        manager._sceneTitleAssetReference = "Title";
        manager._sceneArchiveMenuAssetReference = "ArchiveMenu";
        manager._audioBus = &_audio;
        manager._musicAssetReference = "music/hub";
        manager._eventSceneLoad = &_loading.sceneLoad;
        manager._activityData = &_data.activityData();
        manager._pathwayData = &_data;
        // The manager's state references are still empty here. Build fills them in later, so none
        // of these channels may be raised before it has finished.
        Listen(_hub.setupComplete, manager, &PathwayManager::OnSetupComplete);
        Listen(_hub.userControl, manager, &PathwayManager::E_SwitchToUserControl);
        Listen(_hub.loadVideo, manager, &PathwayManager::E_SwitchToLoadVideo);
        Listen(_hub.loadGame, manager, &PathwayManager::E_SwitchToLoadGame);
        Listen(_hub.loadHubScene, manager, &PathwayManager::E_SwitchToLoadHubScene);
        _manager = manager;
    }

    void AddHelp() {
        // The two timeouts keep their defaults, 4 seconds for a hint and 10 for the tap.
        _help = _scene.Create("Help").Add<PathwayUserControlHelp>();
        _help->_pathwayData = &_data;
        _help->_audioBus = &_audio;
        _help->_voTapOnAFavouriteThing = "vo/hub/hint-thing";
        _help->_voTapOnTheArrowToMeet = "vo/hub/hint-arrow";
        _help->_voTapToMoveTheTintling = "vo/hub/hint-move";
        _help->_voTapOnHouseToDressup = "vo/hub/hint-house";
        _help->_voTapOnPlinthOrderOfHue = "vo/hub/hint-hues";
        _help->_voTapOnPlinthColouring = "vo/hub/hint-colouring";
        _help->_voTapOnPlinthSortingExpress = "vo/hub/hint-sorting";
        _help->_voTapOnPlinthWatchVideo = "vo/hub/hint-video";
    }

    void AddOfflineChecker() {
        _offline = _scene.Create("OfflineChecker").Add<OfflineChecker>();
        _offline->_alertOfflineSceneAssetReference = UI::Alerts::SceneAddress;
        _offline->_eventLoadSceneAlert = &_loading.sceneLoad;
        _offline->_eventUnloadSceneAlert = &_loading.sceneUnload;
        // Closing the alert raises the unload of its scene. The video and load states hear the
        // same channel and give control back.
        Listen(_alerts.closed, *_offline, &OfflineChecker::E_OnPopoverClosed);
    }

    // A state is an object of the state machine that carries one component. Callers fill in the
    // component and give its object to the manager, which switches by object.
    template <class State>
    State& AddState(std::string name) {
        return _manager->_stateMachine->AddState(std::move(name)).Add<State>();
    }

    void AddSetupState(Object& places) {
        auto& setup = AddState<StateSetup>("State-Setup");
        setup._configData = _record;
        setup._activityData = &_data.activityData();
        setup._pathwayData = &_data;
        setup._profileData = &App().Shared<ProfileData>();
        setup._activityLocationsHolder = places;
        setup._characterHolder = _agent->GetObject();
        setup._characterNavAgent = _agent;
        // Raising this calls the manager's OnSetupComplete, which chooses the entry state. The
        // set-up must have written the pathway data by then, as the choice reads the visited flag.
        setup._eventCompleteVoid = &_hub.setupComplete;
        setup._eventPathwayVisited = &_profile.pathwayVisited;
        setup._eventCurrentPathway = &_profile.currentPathway;
        // The machine begins with the set-up, so no entry state runs on data that is not yet
        // prepared.
        _manager->_stateMachine->_defaultState = setup.GetObject();
    }

    std::string OwnLine(std::string_view occasion) const {
        // For the colour spelt "deepblue" and the occasion "again" this gives
        // "vo/hub/deepblue-again".
        return fmt::format("vo/hub/{}-{}", AddressName(_colour), occasion);
    }

    // Gives the four ways into the hub what they share. A type used here must have each of these
    // fields and a UE_SceneTransitionComplete method, or the template does not compile.
    template <class State>
    State& AddEntryState(std::string name, const std::string& line) {
        auto& state = AddState<State>(std::move(name));
        state._pathwayData = &_data;
        state._profileData = &App().Shared<ProfileData>();
        state._cameraController = _camera;
        state._help = _help;
        state._audioBus = &_audio;
        state._vo = {line};
        state._eventSceneLoaded = &_loading.sceneReady;
        // Leads through the manager to user control, so each entry state ends in the same place.
        state._eventNext = &_hub.userControl;
        Listen(_loading.loadingComplete, state, &State::UE_SceneTransitionComplete);
        return state;
    }

    void AddEntryStates() {
        auto& meeting = AddEntryState<StateEnterNew>("State-EnterNew", OwnLine("new"));
        meeting._eventProgressReward = &_profile.progressReward;
        // The current pathway's navigation button listens to this channel too and pulses when the
        // meeting unlocks it.
        meeting._eventPathwayUnlocked = &_profile.pathwayUnlocked;
        // A navigation button's line cuts the greeting short, which matters when its pathway then fails to load.
        Listen(_loading.loadingFailed, meeting, &StateEnterNew::Continue);
        _manager->_stateNew = meeting.GetObject();

        auto& existing = AddEntryState<StateEnterExisting>("State-EnterExisting", OwnLine("again"));
        existing._activityData = &_data.activityData();
        existing._eventProgressReward = &_profile.progressReward;
        _manager->_stateExisting = existing.GetObject();

        _manager->_stateReturnFromDressingUp =
            AddEntryState<StateReturnFromDressingUp>("State-ReturnFromDressingUp", "vo/hub/dressed").GetObject();
    }

    void AddReturnState(Object& rewardDoor) {
        auto& state = AddEntryState<StateReturnFromActivity>("State-ReturnFromActivity", OwnLine("return"));
        // The reward popover is a scene of its own, so this state can reach it just by loading and
        // unloading it and by the reward channels below.
        state._rewardData = &App().Shared<RewardData>();
        state._eventSceneLoad = &_loading.sceneLoad;
        state._eventSceneUnload = &_loading.sceneUnload;
        state._eventClearPendingReward = &_profile.clearPendingReward;
        state._rewardDoor = rewardDoor;
        state._rewardSceneAssetReference = RewardPopover::SceneAddress;

        auto& reward = App().Shared<RewardPopover::RewardChannels>();
        Listen(reward.popoverOpened, state, &StateReturnFromActivity::UE_RewardOpened);
        // The door's sparkles play on the same channel, in step with this handler.
        Listen(reward.rewardStore, state, &StateReturnFromActivity::UE_RewardStore);
        Listen(reward.rewardComplete, state, &StateReturnFromActivity::UE_RewardComplete);
        _manager->_stateReturnFromActivity = state.GetObject();
    }

    void AddUserControlState() {
        auto& state = AddState<StateUserControl>("State-UserControl");
        state._data = &_data;
        state._characterTargetOffsetX = 2.45f;
        state._activityActivationDelay = 0.38f;  // When the character's hand lands.
        state._help = _help;
        // The mover and the facing component answer this; the walk's end comes back through the
        // targetReached listener below.
        state._eventHeadTowardsTarget = &_hub.headTowardsTarget;
        // These three channels go to the manager, which switches to the video, hub-loading or
        // game-loading state.
        state._eventLoadVideo = &_hub.loadVideo;
        state._eventLoadScene = &_hub.loadHubScene;
        state._eventLoadGame = &_hub.loadGame;
        state._eventStoreCharacterPosition = &_profile.characterPosition;
        state._eventProfileActivityCompleted = &_profile.activityCompleted;
        Listen(_hub.groundTapped, state, &StateUserControl::OnEvent_UserInteraction);
        Listen(_hub.placeTapped, state, &StateUserControl::OnEvent_ActivityInteraction);
        Listen(_hub.targetReached, state, &StateUserControl::OnEvent_TargetReached);

        // No hint starts behind the loading overlay when the child leaves by a button.
        Listen(state.GetObject(), _loading.loadingStarted, *_help, &PathwayUserControlHelp::Stop);
        // Undoes the stop above when the scene does not come; without it the child would stay here
        // with no more hints.
        Listen(state.GetObject(), _loading.loadingFailed, *_help, &PathwayUserControlHelp::Reset);
        _manager->_stateUserControl = state.GetObject();
    }

    void AddVideoState(PathwayVideoPlayer& popover) {
        auto& state = AddState<StateVideoPlayer>("State-VideoPlayer");
        state._data = &_data;
        state._videoPlayer = popover;
        state._offlineChecker = _offline;
        // The end of a video leads to user control, not to an entry state, so no greeting is
        // spoken again.
        state._eventVideoFinished = &_hub.userControl;
        state._eventProgressReward = &_profile.progressReward;
        // Bound to the closing rather than to the state's end, so the music returns when the
        // popover has gone.
        popover.Event_Closed.Bind(*_manager, &PathwayManager::PlayMusic);
        AddWaysBack(state.GetObject());
        _manager->_stateVideoPlayer = state.GetObject();
    }

    // The two load states are wired alike and differ just in their type.
    template <class State>
    Object& AddLoadState(std::string name) {
        auto& state = AddState<State>(std::move(name));
        state._data = &_data;
        state._offlineChecker = _offline;
        // The channel that the user-control state also stores the character's position through.
        state._eventProfileCharacterPosition = &_profile.characterPosition;
        state._eventSceneLoad = &_loading.sceneLoad;
        state._eventCancelled = &_hub.userControl;
        AddWaysBack(state.GetObject());
        return state.GetObject();
    }

    /// Gives the child control again when the offline alert closes, or when a scene that was asked for has not come.
    void AddWaysBack(Object& state) {
        // The handler is the manager's, but the listener is registered on the state's own object,
        // as the way back belongs to that state.
        Listen(state, _alerts.closed, *_manager, &PathwayManager::E_SwitchToUserControl);
        Listen(state, _loading.loadingFailed, *_manager, &PathwayManager::E_SwitchToUserControl);
    }

    // Borrowed from the caller, which is enough because the builder is gone when Build returns.
    Scene& _scene;
    CharacterType _colour;
    std::shared_ptr<DataConfigPathway> _record;

    // Components keep the addresses of these shared objects after the builder has gone, so the
    // objects must outlive the scene.
    PathwayData& _data = App().Shared<PathwayData>();
    AudioBus& _audio = App().Shared<AudioBus>();
    PathwayChannels& _hub = App().Shared<PathwayChannels>();
    SceneChannels& _loading = App().Shared<SceneChannels>();
    ProfileChannels& _profile = App().Shared<ProfileChannels>();
    UI::Alerts::AlertChannels& _alerts = App().Shared<UI::Alerts::AlertChannels>();

    // Empty until the matching Add method has run; using one earlier in Build would follow an
    // empty reference.
    Ref<NavAgent> _agent;
    Ref<CameraFollow> _camera;
    Ref<PathwayManager> _manager;
    Ref<PathwayUserControlHelp> _help;
    Ref<OfflineChecker> _offline;
};

}  // namespace

std::string PathwayRecordAddress(CharacterType colour) {
    // Gives "pathway-deepblue" for that colour. The navigation buttons use it as well, so both
    // find the same record.
    return "pathway-" + AddressName(colour);
}

void RegisterPathways(AssetLibrary& library) {
    RegisterThingTemplates(library);
    for (const CharacterType colour : EnumValues<CharacterType>()) {
        // None has no pathway record, so a scene for it could not be built.
        if (colour == CharacterType::None) continue;
        // The scene's name keeps the enumerator's capitals, unlike the record's address, which is
        // in lower case. The colour is captured by value because the callback outlives the loop.
        library.RegisterScene(fmt::format("Pathway-{}", EnumName(colour)),
                              [colour](Scene& scene) { HubBuilder(scene, colour).Build(); });
    }
}

}  // namespace TL::World::Pathway
