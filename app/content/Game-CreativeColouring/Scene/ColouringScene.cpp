/*
 * Registers the colouring scene with its assets and holds the function that builds it. The camera,
 * table, empty page, particles and menus are made first, then the logic with a state machine on
 * the same object, and last the states. The logic receives pointers to data, audio and channels
 * shared through the app, and the state builders copy several of these from it, so it must be
 * filled in before they run. The states meet again in `_data`, where painting is reported and the
 * colour in use is kept.
 */
#include "app/content/Game-CreativeColouring/Scene/ColouringScene.h"

#include "app/content/Game-CreativeColouring/Scene/ColouringMenus.h"
#include "app/content/Game-CreativeColouring/States/PaintingStates.h"
#include "app/content/Game-CreativeColouring/States/StateIntro.h"
#include "app/content/Game-CreativeColouring/States/StateLoad.h"
#include "app/content/Game-CreativeColouring/States/StateSave.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/Particles.h"
#include "app/core/UI/SceneLoaders.h"
#include "app/core/Utils/StopVoiceOnLeaving.h"

namespace TL::World::CreativeColoring {

namespace {

/// A page has one pixel to a unit, so what is drawn for the usual world is this much too small here.
constexpr Vec2 WorldScale(100, 100);

/// The table that the page lies on, and the page's frame.
void AddTable(Scene& scene) {
    struct Splat {
        Vec2 position;
        float scale, degrees;
        Color colour;
    };
    const Splat splats[] = {{{-840, 470}, 1.3f, 20, Palette::Blue},   {{-900, -430}, 1.7f, 140, Palette::Pink},
                            {{-1120, 60}, 1.1f, 250, Palette::Green}, {{880, 430}, 1.2f, 70, Palette::Purple},
                            {{900, -420}, 1.6f, 300, Palette::Blue},  {{1160, 40}, 1.2f, 190, Palette::Orange},
                            {{-430, 640}, 1.2f, 100, Palette::Green}, {{620, 690}, 1.4f, 330, Palette::Pink},
                            {{150, -600}, 1.1f, 45, Palette::Orange}};
    Object& table = scene.Create("Table");
    for (const Splat& splat : splats) {
        auto& sprite = AddSprite(table, "Splat", "colouring/splat", splat.position, -10);
        sprite._color = Mix(splat.colour, Color::White(), 0.68f);
        // WorldScale brings the sprite up to page units and the splat's own scale varies it: the
        // first splat gets 100 * 1.3 = 130 on both axes.
        sprite.GetObject()._scale = WorldScale * splat.scale;
        sprite.GetObject()._rotation = splat.degrees;
    }
    // The frame is 40 units wider and taller than the page, which leaves a rim of 20 on each side
    // when both share a centre.
    AddImage(table, "Frame", "colouring/frame", {0, 0}, ColouringLayout::PageSize + 40.f)._sortingOrder = 100;
}

ParticleSystem& AddTrail(Scene& scene) {
    auto& trail = AddSparkles(scene.Create("Trail"));
    // The ranges below are written for the usual world: at this scale a size of 0.22 stands for 22
    // units on the page.
    trail.GetObject()._scale = WorldScale;
    trail._burst = 3;
    trail._rate = 26;
    // Looping keeps the trail going for as long as a stroke lasts; StateDraw::End stops it.
    trail._loop = true;
    trail._area = {0.3f, 0.3f};
    trail._speed = {1.5f, 3.5f};
    trail._lifetime = {0.35f, 0.6f};
    trail._size = {0.22f, 0.42f};
    return trail;
}

// Keeps the settings that AddSparkles gives, apart from the scale, because StateFill plays it once
// where a fill ends and has no stroke to follow.
ParticleSystem& AddFillBurst(Scene& scene) {
    auto& burst = AddSparkles(scene.Create("Fill Burst"));
    burst.GetObject()._scale = WorldScale;
    return burst;
}

CreativeColoringLogic& AddLogic(Scene& scene, PaintingScreenCameraController& screenCamera) {
    Object& object = scene.Create("Colouring");
    object.Add<StopVoiceOnLeaving>();
    // AddState looks this machine up on the logic's object, so it must be there before the first
    // state is added.
    object.Add<StateMachine>();
    auto& logic = object.Add<CreativeColoringLogic>();
    logic._createSnapshotAfterRender = true;
    logic._screenCamera = screenCamera;
    // The state builders copy `_activityData`, `_data` and `_audioBus` from the logic, so a change
    // of order here or in BuildColouringScene would hand them null.
    logic._activityData = &App().Shared<ActivityData>();
    logic._data = &App().Shared<CreativeColouringData>();
    logic._eventSceneLoad = &App().Shared<SceneChannels>().sceneLoad;
    logic._audioBus = &App().Shared<AudioBus>();
    logic._music = "music/colouring";
    return logic;
}

// Adds a named state to the logic's machine and puts a `State` component on its object. The caller
// fills in the fields only after this returns, and StateLoad::OnCreate dereferences
// `_activityData`, so that hook has to run later than this call.
template <class State>
State& AddState(CreativeColoringLogic& logic, const char* name) {
    return logic.GetObject().Get<StateMachine>()->AddState(name).Add<State>();
}

// Serves as the template from which StateLoad::Initalise makes one canvas for each entry of the
// page. Only settings common to all canvases belong here; the entry, name and index arrive through
// Init.
void BuildCanvas(Object& object) {
    auto& canvas = object.Add<PaintingCanvasController>();
    canvas._autoSave = true;
    canvas._saveThumbnail = true;
}

void AddLoadState(CreativeColoringLogic& logic, Object& page, const UIController& menus, GeneralUIButton& back) {
    auto& channels = App().Shared<SceneChannels>();
    auto& load = AddState<StateLoad>(logic, "State-Load");
    load._activityData = logic._activityData;
    load._data = logic._data;
    // Used when no activity is chosen, or when the chosen one or its page fails to load.
    load._debugPageConfigAssetReference = "colouring-red";
    load._eventSceneReady = &channels.sceneReady;
    load._backButton = back;
    // Needs at least one tool in the menu, since front() of an empty container is undefined.
    load._defaultBrush = menus._toolsMenu->_tools.front();
    load._paintingContainer = page;
    load._canvasTemplate = std::make_shared<Template>(BuildCanvas);
    // The page may be ready well before the loading transition ends; this event is what moves the
    // state on to the intro.
    Listen(channels.loadingComplete, load, &StateLoad::UE_TransitionAnimationComplete);
}

// Sets two of the three spoken lines; the third belongs to the page and is read from it when the
// state is enabled.
void AddIntroState(CreativeColoringLogic& logic, UIController& menus) {
    auto& intro = AddState<StateIntro>(logic, "State-Intro");
    intro._audioBus = logic._audioBus;
    intro._voTitle = "vo/colouring/title";
    intro._voInstructions = "vo/colouring/instructions";
    intro._uiController = menus;
}

void AddPaintingStates(CreativeColoringLogic& logic, ParticleSystem& trail, ParticleSystem& burst) {
    auto& draw = AddState<StateDraw>(logic, "State-Draw");
    draw._paintingLogic = logic;
    draw._data = logic._data;
    draw._particles = trail;

    auto& fill = AddState<StateFill>(logic, "State-Fill");
    fill._paintingLogic = logic;
    fill._data = logic._data;
    fill._particles = burst;
    // Fills run side by side, under ids that the draw state's line never has.
    fill._lineID = 1;
    fill._increaseLineID = fill._destroyProcessorAfterComplete = true;
    fill._duration = 4.5f;
    // StateDraw reports to `_data` as well, so without the check a finished stroke would also play
    // the fill sound. The captured references lead to the components and not to locals, so they
    // outlast this function.
    logic._data->Event_Painted.Bind(fill, [&fill, &logic] {
        if (fill.IsActiveAndEnabled()) logic._audioBus->DispatchPlay("sfx/fill");
    });

    AddState<StateDisabled>(logic, "State-Disabled");
}

void AddSaveState(CreativeColoringLogic& logic, Object& ui) {
    auto& profile = App().Shared<ProfileChannels>();
    auto& save = AddState<StateSave>(logic, "State-Save");
    save._data = logic._data;
    save._audioBus = logic._audioBus;
    save._voFeedback = "vo/colouring/feedback";
    save._sfxFanfare = "sfx/fanfare";
    // The confetti is made on the screen canvas, so unlike the trail and the burst it gets no
    // WorldScale here.
    save._rewardParticles = AddConfetti(ui, {0, -200});
    save._eventProfileActivityCompleted = &profile.activityCompleted;
    save._eventProfileReleaseReward = &profile.releaseReward;
}

void BuildColouringScene(Scene& scene) {
    Object& cameraObject = scene.Create("Camera");
    auto& camera = cameraObject.Add<Camera>();
    camera._background = Color::FromHex(0xfdeccb);
    auto& screenCamera = cameraObject.Add<PaintingScreenCameraController>();
    AddTable(scene);
    // Stays empty until StateLoad puts the canvases under it. StateLoad also destroys whatever it
    // finds there, so nothing else should be parented to it.
    Object& page = scene.Create("Page");
    ParticleSystem& trail = AddTrail(scene);
    ParticleSystem& burst = AddFillBurst(scene);

    Object& ui = AddScreenCanvas(scene);
    auto& layout = ui.Add<ColouringLayout>();
    layout._camera = camera;
    UIController& menus = AddColouringMenus(ui, layout);
    auto& back = AddRoundButton(ui, "Button-Back", BackButtonOptions());
    AddTitleAsLastResort(back);

    // The driver comes last: it may load the page as soon as it is created, and the menus must hear the defaults.
    CreativeColoringLogic& logic = AddLogic(scene, screenCamera);
    AddLoadState(logic, page, menus, back);
    AddIntroState(logic, menus);
    AddPaintingStates(logic, trail, burst);
    AddSaveState(logic, ui);
    // Both buttons run the same handler, so going back is treated just like finishing. They are
    // bound this late because the logic is created after the menus.
    back._eventPressed.Bind(logic, &CreativeColoringLogic::UE_SaveAndReturn);
    menus._continueButton->_eventPressed.Bind(logic, &CreativeColoringLogic::UE_SaveAndReturn);
}

}  // namespace

void RegisterCreativeColouring(AssetLibrary& library) {
    RegisterPaintingAssets(library);
    PageConfig::RegisterAssets(library);
    library.RegisterScene("Game-CreativeColouring", BuildColouringScene);
}

}  // namespace TL::World::CreativeColoring
