/*
 * Builds the developers' menu and a slow scene for trying the loader. The menu's entries take two
 * routes: the direct loads replace the open scenes through LoadSceneDirectly, while the loader
 * trials go through the sceneLoad channel. Activity entries also put a configuration record into
 * the shared ActivityData before the game opens. AddEntry places each button by the number of
 * buttons already there, so the order of the calls is the order on the screen.
 */
#include "app/content/Testing/TestingScene.h"

#include "app/content/Testing/TestingComponents.h"
#include "app/core/UI/Buttons.h"
#include "app/core/UI/MeadowBackdrop.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/SceneLoaders.h"
#include "app/core/Utils/GameEventDebugger.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneTree.h"

namespace TL::World {

namespace {

using CreativeColoring::Testing::TestingSceneSelectionButton;
using Kelvara::Core::Loading::Example::ExampleMenu;

/// Makes the menu the scene that an activity returns to.
class TestingSceneStart final : public Component {
protected:
    void OnStart() override {
        // Recorded before sceneReady is raised, so that listeners already find the menu as the
        // current scene.
        App().Shared<ActivityData>().SetCurrentSceneInfo(ContentType::Title, {}, "Testing", CharacterType::None);
        App().Shared<SceneChannels>().sceneReady.Raise();
    }
};

GeneralUIButton& AddEntry(Object& panel, const std::string& name) {
    // The child count serves as the index, so the panel passed in should hold nothing but entries.
    // The fifth has index 4: its column is 4 % 3 - 1 = 0, so x is 0, and its row is 1, so y is 150
    // - 250 = -100.
    const int index = int(panel.Children().size());
    auto& button = AddRoundButton(panel, "Test-" + name,
                                  {.icon = "ui/play",
                                   .position = {float(index % 3 - 1) * 360, 150 - std::floor(float(index) / 3) * 250},
                                   .start = ButtonStart::Shown});
    AddLabel(button.GetObject(), "Label", name,
             {.layout = Layout::At(Anchor::Bottom, {340, 50}), .position = {0, -20}});
    return button;
}

/// An entry that also makes `record` the active configuration.
GeneralUIButton& AddActivityEntry(Object& panel, const std::string& name, const char* record,
                                  const AssetReference& scene = {}) {
    auto& button = AddEntry(panel, name);
    // Sits on the button's own object, so a tap reaches both this component and whatever is bound
    // to the button's press event.
    auto& selection = button.GetObject().Add<TestingSceneSelectionButton>();
    selection._activityData = &App().Shared<ActivityData>();
    selection._activityConfig = record;
    selection._sceneRef = scene;
    return button;
}

void AddDirectLoads(Object& panel) {
    // Lives on the same object as the entries, so the target of their bindings lasts as long as
    // they do.
    auto& title = panel.Add<TestingTitle>();
    title._sceneGameOrderOfHues = "Game-OrderOfTheHues";
    title._sceneGameCreativeColouring = "Game-CreativeColouring";
    title._sceneGameDressingUp = "Game-DressingUp";
    title._sceneGamePathway = "Pathway-Red";
    AddActivityEntry(panel, "Hues", "hues-yellow")._eventPressed.Bind(title, &TestingTitle::LoadGameOrderHues);
    AddActivityEntry(panel, "Colouring", "colouring-red")
        ._eventPressed.Bind(title, &TestingTitle::LoadGameCreativeColouring);
    AddActivityEntry(panel, "Dressing", "dressing-red")._eventPressed.Bind(title, &TestingTitle::LoadGameDressup);
    // Passes its scene along, so the selection component loads it and no press binding is needed.
    // The three entries above leave the scene empty and let TestingTitle load it.
    AddActivityEntry(panel, "Mixing", "mixing-green", "Game-ColourMixing");
    AddEntry(panel, "Pathway")._eventPressed.Bind(title, &TestingTitle::LoadPathway);
}

void AddLoaderTrials(Object& panel) {
    auto& channels = App().Shared<SceneChannels>();
    // Goes through the sceneLoad channel, so this entry tries the same path as an ordinary scene
    // change.
    auto& launcher = panel.Add<GeneralUIActivitySceneLoader>();
    launcher._activityData = &App().Shared<ActivityData>();
    launcher._eventSceneLoad = &channels.sceneLoad;
    launcher._targetScene = "Game-SortingExpress";
    launcher._dataConfigActivity = "sorting-red";
    AddEntry(panel, "Sorting")._eventPressed.Bind(launcher, &GeneralUIActivitySceneLoader::UE_TriggerSceneLoad);

    // The menu is replaced while the example's 5-second timer runs, so the component lives in the
    // lasting scene. GetOrAdd keeps a reopened menu from adding a second one, whose timer would
    // raise sceneReady again.
    auto& example = App().Scenes().LastingScene().Root().GetOrAdd<ExampleMenu>();
    example._gameEventSceneLoad = &channels.sceneLoad;
    example._gameEventSceneReady = &channels.sceneReady;
    example._gameScene = "Testing-Slow";
    example._menuScene = "Testing";
    AddEntry(panel, "SlowLoad")._eventPressed.Bind(example, &ExampleMenu::UE_LoadGame);
}

void AddProbes(Object& object) {
    object.Add<TestingLoadMenu>();
    object.Add<Dorv::DebugSave>()._profileSO = &App().Shared<ProfileData>();
    auto& coldStart = object.Add<TestColdStart>();
    // TestColdStart plays in OnStart without a null check, so the bus must be set before the scene
    // starts.
    coldStart._audioBus = &App().Shared<AudioBus>();
    coldStart._audioFile = "sfx/ding";
    auto& debugger = object.Add<GameEventDebugger>();
    Listen(App().Shared<SceneChannels>().loadingComplete, debugger,
           [&debugger] { debugger.GE_Triggered("Loading complete"); });
}

void BuildTestingScene(Scene& scene) {
    AddMeadowBackdrop(scene);
    Object& menu = scene.Create("Testing");
    menu.Add<TestingSceneStart>();
    AddProbes(menu);

    Object& ui = AddScreenCanvas(scene);
    Object& panel = AddPanel(ui, "Panel", Layout::At(Anchor::Centre, {1140, 900}), {60, -20}).GetObject();
    // A separate object keeps the child count in AddEntry free of anything the panel holds itself.
    // It also lifts the grid: the first row, at 150, ends up 290 above the panel's middle.
    Object& entries = panel.Create("Entries", {0, 140});
    AddDirectLoads(entries);
    AddLoaderTrials(entries);

    // Returns to the previous scene in ActivityData. If that reference is not valid, the press
    // does nothing.
    auto& back = menu.Add<TestingBackButton>();
    back._activityData = &App().Shared<ActivityData>();
    AddRoundButton(ui, "Button-Back", BackButtonOptions())._eventPressed.Bind(back, &TestingBackButton::UE_Back);
}

/// Never raises scene-ready itself.
void BuildSlowScene(Scene& scene) {
    AddMeadowBackdrop(scene);
    // Leaves by the ordinary loader, unlike the menu's own back button.
    LoadSceneOnPress(AddRoundButton(AddScreenCanvas(scene), "Button-Back", BackButtonOptions()), "Testing");
}

}  // namespace

void RegisterTesting(AssetLibrary& library) {
    // ExampleMenu refers to both scenes by these names, so they must change together.
    library.RegisterScene("Testing", BuildTestingScene);
    library.RegisterScene("Testing-Slow", BuildSlowScene);
}

}  // namespace TL::World
