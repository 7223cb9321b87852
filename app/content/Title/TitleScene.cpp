/*
 * Assembles the title screen from its backdrop, cast, logos, train and buttons, and connects them
 * to the logic and its two states. TitleLogic is made first and collects references as the parts
 * are built. The later steps read what the earlier ones stored or named, so the order in
 * BuildTitleScene matters. Button presses then lead to a scene load or, for the parents' button,
 * to a state change and the gate.
 */
#include "app/content/Title/TitleScene.h"

#include "app/content/Title/TitleCast.h"
#include "app/content/Title/TitleSortingExpress.h"
#include "app/content/Title/TitleStates.h"
#include "app/core/Grownups/GrownupsGate.h"
#include "app/core/UI/Buttons.h"
#include "app/core/UI/CanvasHelpers.h"
#include "app/core/UI/MeadowBackdrop.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/Particles.h"
#include "app/core/Utils/AutoRotate.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::Title {
namespace {

using Core::Grownups::GrownupsGateController;

TitleLogic& AddLogic(Scene& scene) {
    auto& channels = App().Shared<SceneChannels>();
    Object& object = scene.Create("Title");
    // TitleLogic::OnCreate fetches this from the same object. It also uses the logos and the
    // badge, which AddLogos and AddIntroState fill in later, so the whole scene must be built
    // before it runs.
    object.Add<StateMachine>();
    auto& logic = object.Add<TitleLogic>();
    logic._activityData = &App().Shared<ActivityData>();
    logic._profileData = &App().Shared<ProfileData>();
    logic._eventSceneReady = &channels.sceneReady;
    logic._eventSceneLoad = &channels.sceneLoad;
    // The scene records its own name, which TitleLogic stores as the current scene.
    logic._titleSceneAssetReference = scene.Name();
    logic._pathways = AllPathways();
    return logic;
}

void AddLogos(Object& ui, TitleLogic& logic) {
    Object& ribbon = AddImage(ui, "Logo-World", "title/ribbon", {-50, 100}).GetObject();
    AddCopy(ribbon, "title.ribbon", {.position = {0, 10}, .fontSize = 56, .bold = true, .colour = Color::White()});
    // Both logo references must be stored before AddIntroState copies them into the intro state.
    logic._tlWorldLogo = ribbon;
    logic._tlLogo = AddImage(ui, "Logo", "title/logo", {0, 280}, Vec2(1380, 436) * 0.8f).GetObject();
}

/// It sits on the play button's shoulder, so that a child who taps it starts to play.
Object& AddBadge(const GeneralUIButton& play) {
    Object& badge = play.GetObject().Create("Badge-NewContent", {122, 92});
    // Only the burst turns. The icon is its sibling, not its child, and so stays upright.
    AddImage(badge, "Burst", "title/badge", {0, 0}, Vec2(136)).GetObject().Add<AutoRotate>()._rotationSpeed = 20;
    AddImage(badge, "Icon", "ui/gift", {0, 2}, Vec2(92))._color = Palette::Red;
    return badge;
}

void AddTrain(Object& ui) {
    Image& hitArea = AddCover(ui, "Button-Train");
    Object& object = hitArea.GetObject();
    // Replaces the cover's layout with a fixed 350 by 320 area at the right, which becomes the
    // train's touch area.
    object._layout = Layout::At(Anchor::Right, {350, 320});
    object._position = {-200, -270, 0};

    auto& train = object.Add<TitleSortingExpress>();
    train._scene = "Game-SortingExpress";
    train._eventSceneLoad = &App().Shared<SceneChannels>().sceneLoad;
    Object& picture = AddImage(object, "Picture", "title/train", {0, -145}).GetObject();
    // With the pivot at the bottom, the -145 above places the picture's foot instead of its
    // middle, and any scaling grows upwards from there.
    picture._layout.pivot = Anchor::Bottom;
    train._image = picture;
    train._particles = AddSparkles(object);
}

void AddIntroState(Object& ui, TitleLogic& logic) {
    // AddState supplies an object for each state, and ChangeState finds it by this name, so the
    // string must match the one in TitleLogic::GotoIntroState.
    auto& intro = logic.GetObject().Get<StateMachine>()->AddState("State-Intro").Add<TitleStateIntro>();
    intro._tlLogo = logic._tlLogo;
    intro._tlWorldLogo = logic._tlWorldLogo;
    // The delays are staggered, with play first, the parents' button 0.2 seconds later and the
    // badge another 0.3 after that.
    intro._delayPlay = 0.4f;
    intro._delayParents = 0.6f;
    intro._delayNewContent = 0.9f;
    intro._audioBus = &App().Shared<AudioBus>();
    intro._voTitle = "vo/title/welcome";
    intro._music = "music/title";

    intro._playButton = AddRoundButton(ui, "Button-Play",
                                       {.icon = "ui/play",
                                        .position = {0, -140},
                                        .size = 270,
                                        .colour = Palette::Green,
                                        .start = ButtonStart::Hidden});
    intro._playButton->_eventPressed.Bind(logic, &TitleLogic::UE_Play);
    // Both need the badge: TitleLogic hides it or switches it on, and the intro state gets it
    // together with its delay. Its parent is the play button, so the button has to be made first.
    intro._newContentBadge = logic._newContentBadge = AddBadge(*intro._playButton);
    intro._parentsButton = AddRoundButton(ui, "Button-Parents",
                                          {.icon = "ui/parents",
                                           .anchor = Anchor::TopRight,
                                           .position = Vec2(-CornerInset),
                                           .colour = Palette::Purple,
                                           .start = ButtonStart::Hidden});
    intro._parentsButton->_eventPressed.Bind(logic, &TitleLogic::UE_ShowParents);
}

void AddParentsState(Object& ui, TitleLogic& logic) {
    auto& channels = App().Shared<SceneChannels>();
    auto& gate = Core::Grownups::AddGrownupsGate(ui);
    // The name must match the one in TitleLogic::GotoParentsState.
    Object& state = logic.GetObject().Get<StateMachine>()->AddState("State-Parents");
    auto& parents = state.Add<TitleStateParents>();
    parents._logic = logic;
    parents._grownupScene = "GrownUps";
    parents._grownupsGatePopover = gate._gate;
    parents._eventSceneLoad = &channels.sceneLoad;

    // Found by name and used without a check, so AddIntroState must have run. The press already
    // has a binding that changes the state, and this second one shows the gate.
    ui.Find("Button-Parents")->Get<GeneralUIButton>()->_eventPressed.Bind(gate, &GrownupsGateController::Show);
    // Closing the gate is passed on to the parents' state, so the gate itself needs no knowledge
    // of the title screen.
    gate.Event_Closed.Bind(parents, &TitleStateParents::E_Close);
    // A gate that was passed has put its panel away, close button and all.
    Listen(state, channels.loadingFailed, gate, &GrownupsGateController::CloseAll);
}

void BuildTitleScene(Scene& scene) {
    AddMeadowBackdrop(scene);
    AddTitleCast(scene);
    Object& ui = AddScreenCanvas(scene);
    ui.Add<CanvasFindCamera>();

    // Made before the logos and buttons, because each of the calls that take it stores references
    // in it or binds to it.
    TitleLogic& logic = AddLogic(scene);
    AddLogos(ui, logic);
    AddTrain(ui);
    AddIntroState(ui, logic);
    AddParentsState(ui, logic);
}

}  // namespace

void RegisterTitle(AssetLibrary& library) {
    library.RegisterScene("Title", BuildTitleScene);
}

}  // namespace TL::World::Title
