/*
 * Builds the grown-ups' scene in code and registers it under the name "GrownUps". One object holds
 * the logic and the state machine; the menu, the dialogs and the information pages each add a
 * state to it and their visible parts to the shared canvas. Information tiles lead to their page's
 * state, and a dialog's answer runs its action, if it has one, before the menu returns. The logic
 * must exist before the menu, and the menu before its rows, since each step takes references from
 * the one before.
 */
#include "app/content/GrownUps/GrownupsScene.h"

#include "app/content/GrownUps/GrownupsPages.h"
#include "app/content/GrownUps/GrownupsPanelStates.h"
#include "app/content/GrownUps/GrownupsStateMenu.h"
#include "app/content/GrownUps/GrownupsUIButtons.h"
#include "app/core/Fonts/LocalizedTextFont.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/Profile/SaveEntry.h"
#include "app/core/SceneChannels.h"
#include "app/core/UI/CanvasHelpers.h"
#include "app/core/UI/MeadowBackdrop.h"
#include "core/Localization/CopyLocalizationHelper.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/net/HttpClient.h"

namespace TL::World::Grownups {

namespace {

constexpr float RowWidth = 1220;
constexpr float TileGap = 22;

// The tiles and the gaps between them fill the row exactly: three tiles share 1220 - 2 * 22 = 1176
// and are 392 wide, and four are 288.5 wide. `inRow` must be at least 1.
Vec2 TileSize(int inRow, float height = 128) {
    return {(RowWidth - TileGap * float(inRow - 1)) / float(inRow), height};
}

std::string Copy(const std::string& key) {
    return Kelvara::CopyLocalizationHelper::GetLocalizedCopy(key);
}

void UnlockAllPathways() {
    // Lives until the function returns, so it spans every event raised in the loop.
    const SaveTogether together;
    auto& channels = App().Shared<ProfileChannels>();
    for (const auto pathway : EnumValues<CharacterType>()) {
        if (pathway == CharacterType::None) continue;
        channels.pathwayVisited.Raise(pathway);
        channels.pathwayUnlocked.Raise(pathway);
    }
}

void ReleaseAllProgressRewards() {
    const SaveTogether together;
    for (const auto reward : EnumValues<ProfileProgressRewards>()) {
        if (reward != ProfileProgressRewards::None) App().Shared<ProfileChannels>().progressReward.Raise(reward);
    }
}

GrownupsLogic& AddLogic(Scene& scene) {
    Object& object = scene.Create("GrownUps");
    // Added to the same object because GrownupsLogic::OnCreate looks for it there, as do the
    // builders of the states below.
    object.Add<StateMachine>();
    auto& logic = object.Add<GrownupsLogic>();
    logic._activityData = &App().Shared<ActivityData>();
    logic._eventSceneReady = &App().Shared<SceneChannels>().sceneReady;
    logic._audioBus = &App().Shared<AudioBus>();
    logic._voGrownups = "vo/grownups/welcome";
    logic._musicAssetReference = "music/grownups";
    return logic;
}

void AddHeader(Object& ui, GrownupsLogic& logic) {
    Object& ribbon = AddImage(ui, "Heading", "title/ribbon", {0, -CornerInset}).GetObject();
    ribbon._layout.anchorMin = ribbon._layout.anchorMax = Anchor::Top;
    AddCopy(ribbon, "grownups.heading", {.position = {0, 10}, .fontSize = 58, .bold = true, .colour = Color::White()});

    ButtonOptions home = BackButtonOptions();
    home.icon = "ui/home";
    logic._homeButton = AddBackButton(ui, home);
    logic._homeButton->_eventPressed.Bind(logic, &GrownupsLogic::UE_Home);
}

/// Nothing more can be changed once the grown-up is leaving, unless the title then fails to load.
void AddLeavingBlock(Object& ui, GrownupsLogic& logic) {
    auto& block = ui.Add<TurnOnModalBlock>();
    block._modalBlock = AddCover(ui, "Modal").GetObject();
    logic._homeButton->_eventPressed.Bind(block, &TurnOnModalBlock::UE_TurnOnModalBlock);
    // A failed load undoes both effects of the press on home: the cover goes and the hidden button
    // comes back, so the grown-up can go on or try again.
    Listen(App().Shared<SceneChannels>().loadingFailed, block, [&block, home = logic._homeButton] {
        block.SetModalBlockState(false);
        home->Show();
    });
}

// --- The menu: a column of headed rows, in a panel that is as tall as they are.

GrownupsStateMenu& AddMenu(Object& ui, GrownupsLogic& logic) {
    Object& panel = AddPanel(ui, "Menu", Layout::At(Anchor::Centre, {1340, 0}), {0, -88}).GetObject();
    panel.SetActive(false);
    auto& column = panel.Add<LayoutGroup>();
    column._axis = Axis::Vertical;
    column._spacing = 10;
    column._padding = 40;
    panel.Add<CanvasElementForceUpdate>();

    // GotoStateMenu finds this state by its name, so the string must match the one there.
    auto& menu = logic.GetObject().Get<StateMachine>()->AddState("StateMenu").Add<GrownupsStateMenu>();
    menu._logic = logic;
    menu._audioBus = logic._audioBus;
    menu._window = panel.Add<UIWindow>();
    menu._window->_panel = panel;
    return menu;
}

// Rows stack in the order of the calls, since each adds to the same column. An empty key leaves
// out the heading, and `height` should leave room for the tiles: 136 holds tiles of 128, and the
// links use 108 for tiles of 88.
Object& AddRow(const GrownupsStateMenu& menu, const std::string& headingKey, float height = 136) {
    Object& panel = menu._window->GetObject();
    if (!headingKey.empty()) {
        AddCopy(panel, headingKey,
                {.layout = Layout::At(Anchor::Top, {RowWidth - 16, 0}),
                 .fontSize = 34,
                 .bold = true,
                 .colour = Palette::Purple,
                 .alignment = Anchor::Left});
    }
    Object& row = AddRect(panel, "Row", Layout::At(Anchor::Top, {0, height}));
    row.Add<LayoutGroup>()._spacing = TileGap;
    return row;
}

void AddSoundRow(GrownupsStateMenu& menu) {
    Object& row = AddRow(menu, "grownups.sound");
    menu._toggleMusic = AddTileToggle(row, {"Toggle-Music", "grownups.music", "ui/music", Palette::Pink}, TileSize(2));
    menu._toggleMusic->_onValueChanged.Bind(menu, &GrownupsStateMenu::UE_ToggleMusic);
    menu._toggleSFX = AddTileToggle(row, {"Toggle-SFX", "grownups.effects", "ui/sound", Palette::Blue}, TileSize(2));
    menu._toggleSFX->_onValueChanged.Bind(menu, &GrownupsStateMenu::UE_ToggleSFX);
    // A second handler on each toggle, beside the one for its setting, plays a different sound for
    // on and off.
    for (const auto& toggle : {menu._toggleMusic, menu._toggleSFX}) {
        toggle->_onValueChanged.Bind(
            menu, [&menu](bool isOn) { menu._audioBus->DispatchPlay(isOn ? "sfx/toggle-on" : "sfx/toggle-off"); });
    }
}

void AddInformationRow(Object& ui, const GrownupsStateMenu& menu) {
    Object& row = AddRow(menu, "grownups.about");
    for (const auto& [tile, state] : AddInformationPages(ui, *menu._logic)) {
        // Three to a row matches the number of pages that AddInformationPages returns; a further
        // page needs a new size here.
        auto& button = AddTileButton(row, tile, TileSize(3));
        auto& content = button.GetObject().Add<GrownupsUIButtonContent>();
        content.m_contentStateMachine = menu._logic->GetObject().Get<StateMachine>();
        // Each button keeps the state machine and its own target state, so one handler serves
        // every page.
        content.m_targetState = state;
        button._eventPressed.Bind(content, &GrownupsUIButtonContent::UE_ShowContent);
    }
}

/// A window, and the state that shows it.
struct DialogState {
    Dialog dialog;
    GrownupsStateConfirm& state;
};

/// A state "State`name`" whose window shows the copy "`topic`.title" and "`topic`.message".
DialogState AddDialogState(Object& ui, GrownupsLogic& logic, const std::string& name, const std::string& topic,
                           const Tile& tile) {
    // For the name "ConfirmReset" and the topic "reset" this makes the state "StateConfirmReset"
    // with the copy "reset.title" and "reset.message".
    const Dialog dialog = AddDialog(ui, name, tile.icon, tile.colour);
    dialog.title._text = Copy(topic + ".title");
    dialog.message._text = Copy(topic + ".message");

    auto& state = logic.GetObject().Get<StateMachine>()->AddState("State" + name).Add<GrownupsStateConfirm>();
    state._logic = logic;
    state._audioBus = logic._audioBus;
    state._profileData = &App().Shared<ProfileData>();
    // The state shows and hides this window instead of a _panel, which stays unset.
    state._modalPopup = dialog.window;
    return {dialog, state};
}

/// `topic` names the copy and the voice line. Without an `action`, yes resets the profile.
Object& AddConfirmation(Object& ui, GrownupsLogic& logic, const std::string& name, const std::string& topic,
                        const Tile& tile, void (*action)() = nullptr) {
    const auto [dialog, state] = AddDialogState(ui, logic, name, topic, tile);
    state._voConfirmReset = "vo/grownups/confirm-" + topic;

    AddDialogButton(dialog, "Button-No", Copy("grownups.cancel"), -180, Palette::Purple)
        ._eventPressed.Bind(state, &GrownupsStateConfirm::UE_No);
    auto& yes = AddDialogButton(dialog, "Button-Yes", Copy(topic + ".yes"), 180, tile.colour);
    // An action reports no result, so its yes always goes back to the menu. UE_Yes chooses its own
    // way on, to the menu or to the failure message, so ReturnToMenu must not be bound beside it.
    if (action) {
        yes._eventPressed.Bind(state, action);
        yes._eventPressed.Bind(state, &GrownupsStateConfirm::ReturnToMenu);
    } else {
        yes._eventPressed.Bind(state, &GrownupsStateConfirm::UE_Yes);
    }
    return state.GetObject();
}

/// Says that a reset could not be saved, and so erased nothing.
Object& AddResetFailure(Object& ui, GrownupsLogic& logic) {
    // No voice line is set for this state, so DoShow just opens the window.
    const auto [dialog, state] =
        AddDialogState(ui, logic, "ResetFailed", "reset.failed", {.icon = "ui/info", .colour = Palette::Orange});
    AddDialogButton(dialog, "Button-OK", Copy("grownups.ok"), 0, Palette::Purple)
        ._eventPressed.Bind(state, &GrownupsStateConfirm::ReturnToMenu);
    return state.GetObject();
}

void AddProgressRow(Object& ui, GrownupsStateMenu& menu) {
    const Tile unlock{"Button-UnlockAll", "grownups.unlock", "ui/unlock", Palette::Green};
    const Tile release{"Button-ReleaseAll", "grownups.release", "ui/gift", Palette::Orange};
    const Tile reset{"Button-Reset", "grownups.reset", "ui/bin", Palette::Red};

    Object& row = AddRow(menu, "grownups.progress");
    AddTileButton(row, unlock, TileSize(3))._eventPressed.Bind(menu, &GrownupsStateMenu::UE_UnlockAllCharacters);
    AddTileButton(row, release, TileSize(3))._eventPressed.Bind(menu, &GrownupsStateMenu::UE_ReleaseAllCharacters);
    AddTileButton(row, reset, TileSize(3))._eventPressed.Bind(menu, &GrownupsStateMenu::UE_ResetData);

    GrownupsLogic& logic = *menu._logic;
    // The logic's Goto methods change to these objects, so each must be set before its tile can be
    // pressed. The tile given to a dialog lends it the same icon and colour.
    logic._stateConfirmUnlock = AddConfirmation(ui, logic, "ConfirmUnlock", "unlock", unlock, UnlockAllPathways);
    logic._stateConfirmRelease =
        AddConfirmation(ui, logic, "ConfirmRelease", "release", release, ReleaseAllProgressRewards);
    logic._stateConfirmReset = AddConfirmation(ui, logic, "ConfirmReset", "reset", reset);
    logic._stateResetFailed = AddResetFailure(ui, logic);
}

void AddLink(Object& row, const Tile& tile, const std::string& setting) {
    const std::string address = App().Setting(setting);
    // A setting that holds no web address gives no tile, so a link can be left out by
    // configuration.
    if (!IsWebAddress(address)) return;
    // Sized for four, the most that the links row is given, whichever of them are left out.
    auto& button = AddTileButton(row, tile, TileSize(4, 88));
    auto& link = button.GetObject().Add<GrownupsUIButtonLink>();
    link.m_url = address;
    button._eventPressed.Bind(link, &GrownupsUIButtonLink::UE_ShowURL);
}

void AddRating(Object& ui, Object& row) {
    const std::string storePage = App().Setting("STORE_URL");
    // Without a store page neither the tile nor its prompt is built.
    if (!IsWebAddress(storePage)) return;
    auto& button = AddTileButton(row, {"Button-Rate", "grownups.rate", "ui/star", Palette::Orange}, TileSize(4, 88));
    auto& rate = button.GetObject().Add<GrownupsUIButtonRate>();
    rate._storePagePattern = storePage;
    rate.m_rateURLAndroid = App().Setting("STORE_APP_ID");
    rate.m_rateTitle = "rate.title";
    rate.m_rateDescription = "rate.message";
    rate.m_rateYes = "rate.yes";
    rate.m_ratePostpone = "rate.postpone";
    rate.m_rateNo = "rate.no";
    rate._prompt = AddRatePrompt(ui);
    button._eventPressed.Bind(rate, &GrownupsUIButtonRate::UE_ShowRate);
}

void AddLinksRow(Object& ui, const GrownupsStateMenu& menu) {
    Object& row = AddRow(menu, {}, 108);
    AddLink(row, {"Button-Website", "grownups.website", "ui/link", Palette::Blue}, "WEBSITE_URL");
    AddLink(row, {"Button-PrivacyPolicy", "grownups.policy", "ui/link", Palette::Blue}, "PRIVACY_URL");
    AddLink(row, {"Button-Support", "grownups.support", "ui/link", Palette::Blue}, "SUPPORT_URL");
    AddRating(ui, row);
    // Must follow all the additions, since it looks at the tiles that were really made: with none,
    // the row is hidden.
    row.SetActive(!row.Children().empty());
}

void BuildGrownUpsScene(Scene& scene) {
    AddMeadowBackdrop(scene);
    Object& ui = AddScreenCanvas(scene);
    ui.Add<DefaultTextFont>();
    GrownupsLogic& logic = AddLogic(scene);
    AddHeader(ui, logic);

    // The calls from here set the order down the panel: sound, progress, information, links,
    // version.
    GrownupsStateMenu& menu = AddMenu(ui, logic);
    AddSoundRow(menu);
    AddProgressRow(ui, menu);
    AddInformationRow(ui, menu);
    AddLinksRow(ui, menu);
    // Empty until GrownupsLogic::OnCreate writes the version into it.
    logic._versionText = AddLabel(
        menu._window->GetObject(), "Version", "",
        {.layout = Layout::At(Anchor::Top, {RowWidth, 0}), .fontSize = 28, .colour = Palette::Ink.WithAlpha(0.7f)});
    AddLeavingBlock(ui, logic);
}

}  // namespace

void RegisterGrownUps(AssetLibrary& library) {
    library.RegisterScene("GrownUps", BuildGrownUpsScene);
}

}  // namespace TL::World::Grownups
