/*
 * Builds what lies over the hub: buttons, navigation strip, reward door and video popover. Buttons
 * call the manager directly, while the strip and the door follow shared channels, so rewards and
 * unlocks reach them without the states knowing of them. The door and the popover are handed back
 * because states work them later. The manager must exist before any of this, as the corner buttons
 * bind to it.
 */
#include "app/content/Pathway/Scene/HubScreen.h"

#include "app/content/Pathway/Scene/HubLayout.h"
#include "app/content/Pathway/Scene/PathwayScene.h"
#include "app/content/Pathway/UI/PathwayNavMenuBtn.h"
#include "app/content/RewardPopover/RewardPopoverScene.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/SceneChannels.h"
#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/Particles.h"
#include "app/core/UI/UIExtensions.h"
#include "app/core/Video/VideoPlayerBuilder.h"
#include "characters/TintlingColours.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/ui/UIWindow.h"

namespace TL::World::Pathway {

namespace {

// The strip below is six and a half of these wide: 136 x 6.5 = 884.
constexpr Vec2 NavButtonSize{136, 148};
/// Parts of a button show at the ends, which tells that the strip scrolls.
constexpr Vec2 StripSize{NavButtonSize.x * 6.5f, NavButtonSize.y};

/// Opens the strip with the current pathway in its middle.
class CentreOnStart final : public Component {
public:
    // Must be set before OnStart, which uses it unchecked.
    Ref<ScrollView> _view;

protected:
    void OnStart() override {
        // Scrolling to the button needs its final place in the strip, so the layout is worked out
        // first.
        LayoutGroup::RebuildAll(_view->GetObject());
        UIExtensions::ScrollToCenter(*_view, GetObject(), Axis::Horizontal);
    }
};

void AddCornerButtons(Object& ui, PathwayManager& manager) {
    ButtonOptions options = BackButtonOptions();
    options.icon = "ui/home";
    options.colour = Palette::Red;
    AddRoundButton(ui, "Button-Back", options)._eventPressed.Bind(manager, &PathwayManager::UE_LoadTitleScene);

    options.icon = "ui/grid";
    options.anchor = Anchor::TopRight;
    // Mirrors the inset for the right-hand corner: an x of 40 would become -40. The red carries
    // over from the home button, as the same options are used again.
    options.position.x *= -1;
    AddRoundButton(ui, "Button-Archive", options)._eventPressed.Bind(manager, &PathwayManager::UE_LoadArchiveMenuScene);
}

PathwayNavMenuBtn& AddNavButton(Object& strip, CharacterType colour) {
    Object& object = AddCover(strip, fmt::format("Nav-{}", EnumName(colour))).GetObject();
    object._layout = {.size = NavButtonSize};

    auto& button = object.Add<PathwayNavMenuBtn>();
    button._profileData = &App().Shared<ProfileData>();
    button._pathwayData = &App().Shared<PathwayData>();
    // Loaded at once, so building the strip loads the record of each pathway and not just the
    // current one.
    button._pathwayConfig = App().Assets().LoadNow<DataConfigPathway>(PathwayRecordAddress(colour));
    button._character = colour;
    button._audioBus = &App().Shared<AudioBus>();
    button._voColour = fmt::format("vo/hub/{}-visit", AddressName(colour));
    button._eventLoadScene = &App().Shared<SceneChannels>().sceneLoad;
    // Each button hears of rewards, whichever pathway is open, so one for another pathway can
    // change its icon too.
    Listen(App().Shared<ProfileChannels>().onProgressReward, button, &PathwayNavMenuBtn::UE_RewardAwarded);

    Object& inner = object.Create("Inner");
    button._inner = inner;
    // The three icons share one parent, so the button can move or scale them together.
    button._iconCurrent = AddImage(inner, "Current", "hub/strip-drop/current").GetObject();
    button._iconUndiscovered = AddImage(inner, "Undiscovered", "hub/strip-drop/unknown").GetObject();
    Image& discovered = AddImage(inner, "Discovered", "hub/strip-drop/tint");
    discovered._color = TintlingColours::CharacterTypeToColor(colour);
    // The face is a child of the tinted picture, so it keeps its own colours yet shows and hides
    // with the tint.
    AddImage(discovered.GetObject(), "Face", "hub/strip-drop/overlay");
    button._iconDiscovered = discovered.GetObject();
    return button;
}

void AddNavigationStrip(Object& ui, CharacterType current) {
    Image& tray = AddPill(ui, "Navigation", Layout::At(Anchor::Top, StripSize), Palette::Cream.WithAlpha(0.85f),
                          {0, -CornerInset});
    ScrollView& view = AddScrollView(tray.GetObject(), "Strip", Axis::Horizontal, 0, 14);
    // The mask borrows the tray's sprite, which cuts the scrolling buttons off along the pill's
    // rounded ends.
    view.GetObject().Get<SpriteMask>()->_sprite = tray._sprite;

    for (const CharacterType colour : EnumValues<CharacterType>()) {
        // None is an enumerator but not a pathway, so it gets no button.
        if (colour == CharacterType::None) continue;
        PathwayNavMenuBtn& button = AddNavButton(*view._content, colour);
        // Past this line there is just the current pathway's button: it alone is centred and
        // pulses on an unlock.
        if (colour != current) continue;
        button.GetObject().Add<CentreOnStart>()._view = view;
        Listen(App().Shared<ProfileChannels>().onPathwayUnlocked, button, &PathwayNavMenuBtn::Pulse);
    }
}

/// A picture of the house, over the reward popover, for the prop to fly into.
Object& AddRewardDoor(Scene& scene, CharacterType pathway) {
    Object& canvas = scene.Create("RewardDoor");
    // One above the popover's order; at a lower order the popover would cover the door.
    canvas.Add<Canvas>()._sortingOrder = RewardPopover::SortingOrder + 1;
    // The window starts inactive, so the listeners below are registered on the canvas, which is
    // active from the start; the first of them turns the window on.
    auto& window = canvas.CreateInactive("Window").Add<UIWindow>();

    Object& door = window.GetObject().Create("Door", RewardPopover::DoorPosition);
    const Vec2 size{240, 240};
    // Three pictures of one size lie on each other, and just the middle one takes the pathway's
    // colour.
    AddImage(door, "Base", "reward/door/base", {0, 0}, size);
    AddImage(door, "Tint", "reward/door/tint", {0, 0}, size)._color = TintlingColours::CharacterTypeToColor(pathway);
    AddImage(door, "Overlay", "reward/door/overlay", {0, 0}, size);

    auto& channels = App().Shared<RewardPopover::RewardChannels>();
    Listen(canvas, channels.presentOpened, window, &UIWindow::TurnOn);
    Listen(canvas, channels.rewardStore, AddSparkles(door), &ParticleSystem::Play);
    Listen(canvas, channels.popoverHiding, window, &UIWindow::TurnOff);
    return door;
}

PathwayVideoPlayer& AddVideoPopover(Object& ui) {
    // Created inactive because the popover's OnEnable plays the opening sound through the audio
    // bus, which is set a few lines down.
    Object& object = ui.CreateInactive("VideoPopover");
    object._layout = Layout::Fill();
    auto& popover = object.Add<PathwayVideoPlayer>();
    popover._audioBus = &App().Shared<AudioBus>();
    popover._sfxOpen = "sfx/open";
    popover._overlay = AddCover(object, "Overlay", Palette::Ink.WithAlpha(0.7f)).GetObject().Add<CanvasGroup>();

    constexpr float pictureWidth = 1200;
    // Holds both the player and the close button, so the popover's scaling moves them as one.
    Object& inner = AddRect(object, "Inner", {.size = Video::VideoPlayerSize(pictureWidth)}, {0, -10});
    const Video::VideoPlayerParts player = Video::AddVideoPlayer(inner, pictureWidth);
    // The popover uses these references unchecked, in Show and ForceHide among others, so each
    // must be set before it is first opened.
    popover._popoverInner = inner;
    popover._videoLoading = player.loading.GetObject();
    popover._videoController = player.controller;
    popover._videoRenderer = player.picture;
    popover._videoRendererCanvasGroup = player.pictureGroup;

    const ButtonOptions close{.icon = "ui/cross",
                              .anchor = Anchor::TopRight,
                              .position = {-8, -4},
                              .colour = Palette::Red,
                              .start = ButtonStart::Shown};
    AddRoundButton(inner, "Button-Close", close)._eventPressed.Bind(popover, &PathwayVideoPlayer::UE_Close);
    return popover;
}

}  // namespace

// The door gets a canvas of its own, for its sorting order; the other pieces share the screen's
// canvas.
HubScreen AddHubScreen(Scene& scene, PathwayManager& manager, CharacterType pathway) {
    Object& ui = AddScreenCanvas(scene);
    AddCornerButtons(ui, manager);
    AddNavigationStrip(ui, pathway);
    return {AddRewardDoor(scene, pathway), AddVideoPopover(ui)};
}

}  // namespace TL::World::Pathway
