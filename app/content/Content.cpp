/*
 * Creates the application, fills its asset library with everything that can be loaded by name, and
 * asks for the first scene, from which the boot chain goes on by itself. The order matters: the
 * library belongs to the application, and the first scene can be found only once it is registered.
 */
#include "app/content/Content.h"

#include "app/content/ArchiveMenu/Scene/ArchiveScene.h"
#include "app/content/Boot/Boot.h"
#include "app/content/Boot/BootScenes.h"
#include "app/content/Game-ColourMixing/ColourMixing.h"
#include "app/content/Game-CreativeColouring/Scene/ColouringScene.h"
#include "app/content/Game-DressingUp/DressingUpScene.h"
#include "app/content/Game-OrderOfTheHues/OrderOfTheHuesScene.h"
#include "app/content/Game-SortingExpress/SortingExpressScene.h"
#include "app/content/GrownUps/GrownupsScene.h"
#include "app/content/OfflineAlerts/OfflineAlertScene.h"
#include "app/content/Pathway/Scene/PathwayScene.h"
#include "app/content/RewardPopover/RewardPopoverScene.h"
#include "app/content/Testing/TestingScene.h"
#include "app/content/Title/TitleScene.h"
#include "app/core/Character/Tintling.h"
#include "app/core/Data/DataConfigs/Records.h"
#include "core/AppBuildData/AppBuildData.h"
#include "core/AudioManager/SoundAssets.h"
#include "engine/assets/AssetLibrary.h"

namespace TL {

const char* const AppName = "Tintlings";
// The number comes from the build, through the APP_VERSION macro.
const char* const AppVersion = APP_VERSION;

namespace {

// A new screen or game has to be registered here, since StartApp calls no other registration. Each
// call only hands its assets to the library; for the boot scenes, that means builders which run
// when their scene or template is loaded.
void RegisterContent(AssetLibrary& library) {
    Kelvara::AppBuildData::RegisterAssets(library);
    Kelvara::Audio::RegisterSoundAssets(library);
    World::RegisterRecords(library);
    RegisterTintlings(library);

    World::RegisterBoot(library);
    World::ArchiveMenu::RegisterArchiveMenu(library);
    World::Game::ColourMixing::RegisterColourMixing(library);
    World::Grownups::RegisterGrownUps(library);
    UI::Alerts::RegisterOfflineAlerts(library);
    World::Pathway::RegisterPathways(library);
    World::RewardPopover::RegisterRewardPopover(library);
    World::RegisterTesting(library);
    World::Title::RegisterTitle(library);
    World::Game::SortingExpress::RegisterSortingExpress(library);
    World::GameDressingUp::RegisterDressingUp(library);
    World::GameOrderOfTheHues::RegisterOrderOfTheHues(library);
    World::CreativeColoring::RegisterCreativeColouring(library);
}

}  // namespace

std::unique_ptr<Application> StartApp(ApplicationOptions options) {
    // Name and version are set over whatever the caller passed, and before the options are moved
    // into the application. The startup error message and the boot's version check read them from
    // there.
    options.name = AppName;
    options.version = AppVersion;
    auto app = std::make_unique<Application>(std::move(options));
    RegisterContent(app->Assets());
    // FirstSceneName is the name that RegisterBoot gave to the scene with the boot loader, so this
    // one load sets off the rest of the start.
    app->Assets().LoadScene(World::FirstSceneName, AssetLibrary::Activation::OnLoad);
    return app;
}

}  // namespace TL
