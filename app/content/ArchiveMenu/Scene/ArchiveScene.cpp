/*
 * Builds the archive scene: the room, the logic, the back button and the tabs, each made of a
 * page, a tile, a state object and a tab button. The state objects belong to one state machine and
 * bear the enumerators' names. A press on a tab button sends that name to the shared data, whose
 * event makes the machine switch. The catalogue is read once and shared out among the rows by tab.
 */
#include "app/content/ArchiveMenu/Scene/ArchiveScene.h"

#include "app/content/ArchiveMenu/ArchiveContentController.h"
#include "app/content/ArchiveMenu/ArchiveMenuLogic.h"
#include "app/content/ArchiveMenu/Scene/Catalogue.h"
#include "app/content/ArchiveMenu/Scene/Room.h"
#include "app/content/ArchiveMenu/Scene/TabPage.h"
#include "app/content/ArchiveMenu/Scene/Tiles.h"
#include "app/content/ArchiveMenu/States/ArchiveStateCreatives.h"
#include "app/content/ArchiveMenu/States/ArchiveStateGames.h"
#include "app/content/ArchiveMenu/States/ArchiveStateVideo.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/SceneLoaders.h"
#include "characters/TintlingColours.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::ArchiveMenu {

namespace {

using enum ArchiveMenuState;

constexpr Vec2 TabSize{160, 160};
// From one tab's centre to the next, which leaves a gap of 24 between tabs of 160.
constexpr float TabPitch = 184;
// 16 to 9, for the video tabs; the size below is 3 to 2, for the colouring and game tabs.
constexpr Vec2 WidePicture{224, 126};
constexpr Vec2 PagePicture{204, 136};
/// Around an item's picture.
constexpr float CardRim = 13;

struct Tab {
    ArchiveMenuState state;
    /// One of the hub's plinth icons, so that the child knows it.
    std::string_view icon;
    // The last part of the voice address: "stories" gives "vo/archive/stories".
    std::string_view voice;
    /// -1 is left of the tile, under the back button; 1 is right of it.
    float side;
    /// From the top.
    int slot;
};

// It lives only while the scene is being built, so a handler must not capture `this`. Handlers
// hold the logic, a state or the shared data instead.
class ArchiveBuilder final {
public:
    explicit ArchiveBuilder(Scene& scene) : _scene(scene) {}

    // AddLogic sets _logic and _tabs, and the canvas sets _ui. The back button and the tabs use
    // these, so they come after.
    void Build() {
        AddRoom(_scene);
        AddLogic();
        _ui = AddScreenCanvas(_scene);
        auto& back = AddRoundButton(*_ui, "Button-Back", BackButtonOptions());
        back._eventPressed.Bind(*_logic, &ArchiveMenuLogic::UE_BackToPathway);
        AddTitleAsLastResort(back);

        AddVideoTab<ArchiveStateVideos>({StateVideos, "video-episode", "stories", -1, 1});
        AddVideoTab<ArchiveStateMakes>({StateMakes, "video-make", "makes", -1, 2});
        AddVideoTab<ArchiveStateSong>({StateSongs, "video-song", "songs", -1, 3});
        AddCreativeTab({StateCreative, "colouring-all", "colouring", 1, 0});
        AddGameTab({StateGameOrderOfHues, "hues-2", "hues", 1, 1}, "Game-OrderOfTheHues");
        AddGameTab({StateGameSortingExpress, "sorting", "sorting", 1, 2}, "Game-SortingExpress");
        AddGameTab({StateGameColourMixing, "mixing", "mixing", 1, 3}, "Game-ColourMixing");
    }

private:
    void AddLogic() {
        _logic = _scene.Create("Logic").Add<ArchiveMenuLogic>();
        _logic->_data = &_data;
        _logic->_profileData = &_data.profileData();
        _logic->_eventSceneReady = &_loading.sceneReady;
        _logic->_eventSceneLoad = &_loading.sceneLoad;
        _logic->_audioBus = &App().Shared<AudioBus>();
        _logic->_music = "music/archive";
        _logic->_pathways = AllPathways();

        Object& content = _scene.Create("Content");
        // The machine and the controller share one object, because the controller fetches the
        // machine from its own object on enabling.
        _tabs = content.Add<StateMachine>();
        content.Add<ArchiveContentController>()._data = &_data;
    }

    // State must have a _videoController, which receives the tile made here.
    template <class State>
    void AddVideoTab(const Tab& tab) {
        Object& page = AddPage(tab);
        auto& tile = AddVideoTile(page);
        AddState<State>(tab, page, WidePicture)._videoController = tile;

        // A video stops the music, which comes back once the video is over or put away.
        ArchiveMenuLogic& logic = *_logic;
        tile.controller().Event_VideoStateChange.Bind(logic, [&logic](Video::VideoState state) {
            const bool over = state == Video::VideoState::Complete || state == Video::VideoState::Waiting;
            // The check keeps a change that arrives while the logic is disabled from starting the
            // music again.
            if (over && logic.IsActiveAndEnabled()) logic.PlayMusic();
        });
    }

    void AddCreativeTab(const Tab& tab) {
        Object& page = AddPage(tab);
        auto& state = AddState<ArchiveStateCreatives>(tab, page, PagePicture);
        state._artworkController = AddArtworkTile(page);
        LaunchFrom(*state._artworkController, state, "Game-CreativeColouring");
    }

    void AddGameTab(const Tab& tab, const AssetReference& game) {
        Object& page = AddPage(tab);
        auto& state = AddState<ArchiveStateGames>(tab, page, PagePicture);
        state._gameController = AddGameTile(page);
        LaunchFrom(*state._gameController, state, game);
    }

    // Sends the play button's press to the state, so the launch is the state's work and the tile
    // only lends its button.
    static void LaunchFrom(ArchiveLaunchTile& tile, ArchiveStateBase& state, const AssetReference& game) {
        state._targetScene = game;
        tile._playBtn->_eventPressed.Bind(state, &ArchiveStateBase::UE_LaunchActivity);
    }

    // Inactive while it is filled: an ArchiveMenuButton uses its _baseState and _completedBadge on
    // enabling, and both are set only after the component has been added.
    Object& AddPage(const Tab& tab) { return _ui->CreateInactive(fmt::format("Page-{}", EnumName(tab.state))); }

    template <class State>
    State& AddState(const Tab& tab, Object& page, Vec2 pictureSize) {
        // ArchiveContentController asks for the state by this same name, so both must come from
        // EnumName.
        Object& object = _tabs->AddState(std::string(EnumName(tab.state)));
        auto& view = object.Add<TabPage>();
        view._parts = {page, AddTabButton(tab)};

        auto& state = object.Add<State>();
        state._data = &_data;
        state._stateID = tab.state;
        state._eventSceneLoad = &_loading.sceneLoad;
        // This comes last because AddRow picks the items by state._stateID.
        AddRow(page, state, view, pictureSize);
        return state;
    }

    /// Returns the mark that shows while the tab is the current one.
    Object& AddTabButton(const Tab& tab) {
        const std::string state(EnumName(tab.state));
        auto& button = _ui->CreateInactive("Tab-" + state).Add<GeneralUIButton>();
        // Slots 0 to 3 lie 1.5, 0.5, -0.5 and -1.5 pitches from TilePosition, so slot 0 is 276
        // above it and slot 3 is 276 below.
        const Vec2 place = TilePosition + Vec2(tab.side * 614, TabPitch * (1.5f - float(tab.slot)));
        Object& face = DressPlainButton(button,
                                        {.position = place,
                                         .colour = Palette::Yellow,
                                         .start = ButtonStart::Shown,
                                         .voice = fmt::format("vo/archive/{}", tab.voice)},
                                        TabSize);
        AddImage(face, "Card", "archive/tab");
        Object& mark = AddImage(face, "Current", "archive/tab-current").GetObject();
        // One picture serves both columns: it keeps its scale of 1 on the left, where side is -1,
        // and is mirrored on the right.
        mark._scale.x = -tab.side;
        mark.SetActive(false);
        AddImage(face, "Icon", fmt::format("hub/icons/{}/colour", tab.icon), {0, 4}, Vec2(136))._preserveAspect = true;

        // The name is captured by copy, because the local string is gone by the time of a press.
        // The data is shared by the app and outlives this call, so a reference will do.
        button._eventPressed.Bind(_data, [&data = _data, state] { data.UE_ChangeState(state); });
        button.GetObject().SetActive(true);
        return mark;
    }

    // Fills the tab's row in catalogue order. The state gets the buttons, and the view gets each
    // picture's image with the address to show in it.
    void AddRow(Object& page, ArchiveStateBase& state, TabPage& view, Vec2 pictureSize) {
        ScrollView& row = AddScrollView(page, "Row", Axis::Horizontal, 14);
        row.GetObject()._layout = {.size = RowSize};
        row.GetObject()._position = {RowPosition, 0};
        state._menuScrollRect = row;

        AddRowEnd(*row._content, -1);
        for (const CatalogueItem& item : _catalogue) {
            if (item.tab != state._stateID) continue;
            ArchiveMenuButton& button = AddItemButton(*row._content, item, pictureSize);
            button._baseState = state;
            state._menuButtons.emplace_back(button);
            // The image has no sprite yet; only its address is handed over here.
            view._pictures.push_back({button._icon, item.icon});
        }
        AddRowEnd(*row._content, 1);
    }

    /// A few books, and room for the first or the last item to reach the middle.
    static void AddRowEnd(Object& row, float side) {
        // The 120 is about half a card: a video card is 250 wide and a page card 230, so their
        // halves are 125 and 115. Half the row less that much puts the outermost item near the
        // middle when the row is scrolled to its end.
        Object& end = AddRect(row, "End", {.size = {RowSize.x / 2 - 120, RowSize.y}});
        // The books are moved 70 from the middle of the end towards the items, and those on the
        // right are mirrored.
        AddImage(end, "Books", "archive/books", {side * -70, -24}).GetObject()._scale.x = -side;
    }

    static ArchiveMenuButton& AddItemButton(Object& row, const CatalogueItem& item, Vec2 pictureSize) {
        auto& button = row.Create("Item-" + item.address).Add<ArchiveMenuButton>();
        const Color colour = TintlingColours::CharacterTypeToColor(item.pathway);
        // The rim counts on both sides, so a picture of 224 by 126 gives a card of 250 by 152.
        const Vec2 cardSize = pictureSize + 2 * CardRim;
        Object& face = DressPlainButton(button, {.colour = colour, .start = ButtonStart::Shown}, cardSize);
        button._icon = AddRect(face, "Icon", {.size = pictureSize}).Add<Image>();
        button._colorTransforms = {AddImage(face, "Rim", "archive/card-rim", {0, 0}, cardSize).GetObject()};
        AddImage(face, "Lines", "archive/card-lines", {0, 0}, cardSize);
        // Half the card size is its top right corner, measured from the centre. On a card of 250
        // by 152 the badge therefore sits at 103, 49.
        button._completedBadge = AddImage(face, "Badge", "archive/badge", cardSize / 2.f - Vec2(22, 27)).GetObject();

        button._id = item.id;
        button._assetReference = AssetReferenceDataConfigActivity(item.address);
        button._eventProfileUpdated = &App().Shared<ProfileChannels>().onProfileUpdated;
        // OnEnable sets the badge when the row appears; this keeps it right if the profile changes
        // while the row is up.
        Listen(*button._eventProfileUpdated, button, &ArchiveMenuButton::E_ProfileUpdated);
        return button;
    }

    Scene& _scene;
    ArchiveMenuData& _data = App().Shared<ArchiveMenuData>();
    SceneChannels& _loading = App().Shared<SceneChannels>();
    std::vector<CatalogueItem> _catalogue = ReadCatalogue();

    Ref<ArchiveMenuLogic> _logic;
    Ref<StateMachine> _tabs;
    Ref<Object> _ui;
};

}  // namespace

// Only hands over the function; the catalogue is read and the scene built when the library runs
// it.
void RegisterArchiveMenu(AssetLibrary& library) {
    library.RegisterScene(SceneAddress, [](Scene& scene) { ArchiveBuilder(scene).Build(); });
}

}  // namespace TL::World::ArchiveMenu
