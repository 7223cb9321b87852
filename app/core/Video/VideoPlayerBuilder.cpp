/*
 * Assembles a video player as a tree of canvas objects under a given parent and wires its
 * components to each other by reference. `AddVideoPlayer` creates the root inactive, lets the
 * helpers add the panel, the screen, the display, the controls and the bar, and switches the root
 * on last. The media player, the host client and the controller share the display object; the
 * buttons and the scrubber all act on that one controller. Later siblings lie over earlier ones,
 * so the order of the calls is also the order of the layers.
 */
#include "app/core/Video/VideoPlayerBuilder.h"

#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "app/core/Utils/AutoRotate.h"
#include "app/core/Video/VideoUIScrubber.h"
#include "app/core/Video/VimeoVideoAPI.h"
#include "engine/media/VideoDisplay.h"

namespace TL::World::Video {

namespace {

/// The set's cream margins: around the screen, and under it, where the bar of controls sits.
constexpr float Rim = 28;
constexpr float Chin = 172;
constexpr float BarHeight = 140;
constexpr float ButtonSize = 130;
/// From each end of the bar to the centre of the button there.
constexpr float ButtonInset = 72;

// Both dimensions are floats, so no width is rounded: 640 gives 360.
Vec2 PictureSize(float width) {
    return {width, width * 9 / 16};
}

Object& AddFilling(Object& parent, std::string name) {
    return AddRect(parent, std::move(name), Layout::Fill());
}

// Must run before `AddPicture`, which fetches the media player from this same display object.
VideoController& AddController(Object& display) {
    auto& player = display.Add<MediaPlayer>();
    auto& host = display.Add<VimeoVideoAPI>();
    host._debug = false;
    // Copied once, here: a later change of the setting does not reach a player that is already
    // built.
    host._vimeoToken = App().Setting("VIDEO_HOST_TOKEN");
    host.mediaPlayer = player;

    auto& controller = display.Add<VideoController>();
    controller._mediaPlayer = player;
    controller._videoAPI = host;
    // The controller keeps a bare pointer and does not own the bus, so the shared bus has to
    // outlive the player.
    controller._audioBus = &App().Shared<Kelvara::Audio::AudioBus>();
    return controller;
}

// Used for the moving picture and again for the still in the cover, so both draw from the one
// media player on `display`.
VideoDisplay& AddPicture(Object& display, Object& parent, std::string name) {
    auto& picture = AddFilling(parent, std::move(name)).Add<VideoDisplay>();
    picture._player = display.Get<MediaPlayer>();
    return picture;
}

/// The cover is the thumbnail or, in a pause, the picture where it stands, dimmed. Returns the thumbnail.
Image& DressCover(Object& display, Object& cover) {
    auto& thumbnail = AddFilling(cover, "Thumbnail").Add<Image>();
    thumbnail._preserveAspect = true;
    thumbnail._texture = std::make_shared<Texture>(Bitmap({1, 1}));

    auto& still = AddPicture(display, cover, "Still");
    // The still lies over the thumbnail and would hide it before the start and after the end if it
    // were shown there too.
    still._onlyMidway = true;
    still._color = Color::FromHex(0xb8b0cc);
    return thumbnail;
}

Image& AddLoadingRing(Object& display) {
    Image& ring = AddImage(display, "Loading", "video/loading");
    ring.GetObject().Add<AutoRotate>()._rotationSpeed = 150;
    return ring;
}

Object& AddBezel(Object& display) {
    Object& bezel = AddImage(display, "Bezel", "video/bezel").GetObject();
    // A negative inset: the bezel reaches 5 pixels past the display on each side.
    bezel._layout = Layout::Fill({-5, -5});
    return bezel;
}

GeneralUIButton& AddControl(Object& parent, std::string name, ButtonOptions options, VideoUIControl& controls,
                            void (VideoUIControl::*handler)()) {
    // Overrides whatever the caller put in the options. `VideoUIControl` shows the buttons that
    // suit the video's state, so none may be in sight before it knows that state.
    options.start = ButtonStart::Hidden;
    auto& button = AddRoundButton(parent, std::move(name), options);
    // These come and go with the video, and would pop over its sound.
    button._sfxShow = {};
    button._eventPressed.Bind(controls, handler);
    return button;
}

/// Where a button of the bar sits while it is away.
void AddSocket(Object& bar, const ButtonOptions& button) {
    Image& socket = AddImage(bar, "Socket", "ui/circle", button.position);
    socket._color = Palette::Sand;
    // 118 across against the button's 130, so a button that is showing covers its socket
    // completely.
    socket.GetObject()._layout = Layout::At(button.anchor, Vec2(ButtonSize - 12));
    AddImage(socket.GetObject(), "Icon", button.icon, {0, 0}, Vec2(84))._color = Palette::Cream;
}

void AddButtons(Object& bar, VideoUIControl& controls) {
    const ButtonOptions play{.icon = "ui/play", .size = 200};
    const ButtonOptions pause{
        .icon = "ui/pause", .anchor = Anchor::Left, .position = {ButtonInset, 0}, .size = ButtonSize};
    ButtonOptions resize{.icon = "ui/full-screen",
                         .anchor = Anchor::Right,
                         .position = {-ButtonInset, 0},
                         .size = ButtonSize,
                         .colour = Palette::Blue};
    // The sockets go in before the buttons, which then lie over them at the same anchor and
    // position.
    AddSocket(bar, pause);
    AddSocket(bar, resize);

    // This one hangs from the controls and not from the bar, so it lies over the screen.
    controls._playBtn = AddControl(controls.GetObject(), "Button-VideoPlay", play, controls, &VideoUIControl::UE_Play);
    controls._pauseBtn = AddControl(bar, "Button-VideoPause", pause, controls, &VideoUIControl::UE_Pause);
    controls._fullscreenBtn =
        AddControl(bar, "Button-FullScreen", resize, controls, &VideoUIControl::UE_OpenFullScreen);
    // The two full-screen buttons share one place and differ only in icon, name and handler, so a
    // single socket serves both.
    resize.icon = "ui/small-screen";
    controls._fullscreenCloseBtn =
        AddControl(bar, "Button-SmallScreen", resize, controls, &VideoUIControl::UE_CloseFullScreen);
}

void AddScrubber(Object& bar, VideoController& controller) {
    Object& object = AddCover(bar, "Scrubber").GetObject();
    // Keeps clear of the buttons at both ends: 72 to a button's centre, 65 for its half and a gap
    // of 16 make an inset of 153.
    object._layout = Layout::Fill({ButtonInset + ButtonSize / 2 + 16, 0});
    // The track is 84 narrower than the scrubber, 42 at each end. The groove and the fill are 60
    // wider than the track, so they stick out 30 at each end and still stay inside the scrubber.
    Object& track = AddRect(object, "Track", {Anchor::Left, Anchor::Right, {-84, 0}});
    const auto addStretched = [&](std::string name, const char* sprite) -> Object& {
        Object& part = AddImage(track, std::move(name), sprite).GetObject();
        part._layout = {Anchor::Left, Anchor::Right, {60, 48}};
        return part;
    };
    addStretched("Groove", "video/track");

    auto& slider = object.Add<Slider>();
    slider._track = track;
    slider._fill = addStretched("Fill", "video/track-fill");
    slider._handle = AddImage(track, "Handle", "video/handle").GetObject();

    auto& scrubber = object.Add<VideoUIScrubber>();
    scrubber._slider = slider;
    scrubber._videoControl = controller;
    // The press pauses the video, the drag seeks and the release plays on, so the picture does not
    // run away from the handle while it is held.
    slider._eventPointerDown.Bind(scrubber, &VideoUIScrubber::ScrubStart);
    slider._eventDrag.Bind(scrubber, &VideoUIScrubber::ScrubMove);
    slider._eventPointerUp.Bind(scrubber, &VideoUIScrubber::ScrubEnd);
}

/// The bar sits under the screen, and in full screen floats over the picture, clear of resting wrists.
void PlaceBar(Object& bar, bool fullScreen) {
    // Under the screen the bar's centre is 83 below the edge (-172 / 2 + 3), so its 140 pixels run
    // from 13 to 153 within the 172 of the chin. In full screen it is 60 shorter at each end.
    bar._layout = {Anchor::BottomLeft, Anchor::BottomRight, {fullScreen ? -120 : 0, BarHeight}};
    bar._position.y = fullScreen ? 130 : -Chin / 2 + 3;
}

}  // namespace

// For a picture 640 wide, and so 360 tall, this gives 696 by 560.
Vec2 VideoPlayerSize(float pictureWidth) {
    return PictureSize(pictureWidth) + Vec2(2 * Rim, Rim + Chin);
}

VideoPlayerParts AddVideoPlayer(Object& parent, float pictureWidth, Vec2 position) {
    Object& root = parent.CreateInactive("VideoPlayer", position);
    root._layout.size = VideoPlayerSize(pictureWidth);
    // The panel's drawing has a clear margin for its shadow.
    AddPanel(root, "Set", Layout::Fill({-3, -15}));
    // The chin is 144 deeper than the rim, so the screen sits 72 above the centre. That leaves 28
    // over it and 172 under it.
    Object& screen = AddRect(root, "Screen", {.size = PictureSize(pictureWidth)}, {0, (Chin - Rim) / 2});

    Object& display = AddCover(screen, "Display", Palette::Ink).GetObject();
    VideoController& controller = AddController(display);
    Object& picture = AddPicture(display, display, "Picture").GetObject();
    Object& cover = AddFilling(display, "Cover");
    Image& thumbnail = DressCover(display, cover);
    Image& loading = AddLoadingRing(display);
    Object& bezel = AddBezel(display);

    auto& controls = AddFilling(screen, "Controls").Add<VideoUIControl>();
    controls._videoControl = controller;
    controls._loading = loading.GetObject();
    controls._videoScreen = picture;
    controls._screenOverlay = cover;

    Object& bar = controls.GetObject().Create("Bar");
    PlaceBar(bar, false);
    AddButtons(bar, controls);
    AddScrubber(bar, controller);
    // The display takes the bezel along into full screen, where it would frame the whole canvas,
    // so it is hidden there. The lambda holds plain references to the bar and the bezel, so both
    // must live as long as the controls can raise this event.
    controls._eventFullScreenChanged.Bind(controls, [&bar, &bezel](bool fullScreen) {
        PlaceBar(bar, fullScreen);
        bezel.SetActive(!fullScreen);
    });

    auto& pictureGroup = picture.Add<CanvasGroup>();
    // Comes after the wiring, because `VideoUIControl` looks up its controller, parent and canvas
    // when it is created.
    root.SetActive(true);
    // These are references into the tree, valid only while the player exists. `_playBtn` can be
    // dereferenced because `AddButtons` has filled it.
    return {root, controller, controls, picture, pictureGroup, thumbnail, loading, *controls._playBtn};
}

}  // namespace TL::World::Video
