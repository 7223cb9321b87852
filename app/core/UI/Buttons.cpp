/*
 * Assembles the canvas buttons: `DressPlainButton` sets up the hit area, sounds, particles and an
 * empty face, and `DressRoundButton` fills that face with the drawn layers and an icon. Both set
 * fields that `GeneralUIButton` reads as it wakes, so they run before the object is activated. The
 * back and close buttons are round buttons with preset options, and `LoadSceneOnPress` connects a
 * press to a scene load.
 */
#include "app/core/UI/Buttons.h"

#include "app/core/SceneChannels.h"
#include "app/core/UI/Particles.h"
#include "app/core/UI/SceneLoaders.h"
#include "engine/ui/Image.h"

namespace TL::UI {

namespace {

// Added on every side of the face: a face of 136 gets a hit area of 168.
constexpr float HitMargin = 16;
// In the drawings: the ring is 128 across, within a view box of 144, and an icon's view box is 100.
constexpr float DrawingScale = 144.f / 128;
constexpr float IconScale = 100.f / 128;

}  // namespace

Object& DressPlainButton(GeneralUIButton& button, const ButtonOptions& options, Vec2 faceSize) {
    Object& object = button.GetObject();
    object._layout = Layout::At(options.anchor, faceSize + 2 * HitMargin);
    object._position = {options.position, 0};
    auto& hitArea = object.Add<Image>();
    // Invisible, yet it still catches touches. `GeneralUIButton` finds this image on its own
    // object and switches it off while the button accepts no presses.
    hitArea._color = Color::Clear();
    hitArea._raycastTarget = true;

    // `PopsIn` begins hidden and shows itself on start, `Hidden` begins hidden and waits, and
    // `Shown` sets neither flag.
    button._hideOnAwake = options.start != ButtonStart::Shown;
    button._showOnStart = options.start == ButtonStart::PopsIn;
    button._showStartDelay = options.delay;
    button._colour = options.colour;
    button._audioBus = &App().Shared<AudioBus>();
    button._sfxPress = "sfx/press";
    button._sfxShow = "sfx/show";
    button._voClick = options.voice;

    // Thrown from behind the face, just far enough to show around a finger.
    auto& drops = AddPaintDrops(object, options.colour);
    // The shorter side sets the speed, and what the longer side has beyond it widens the source. A
    // face of 300 by 100 throws from a strip of 200 by 0, and a round one from a single point.
    const float reach = std::min(faceSize.x, faceSize.y);
    drops._burst = 10;
    drops._area = faceSize - reach;
    drops._direction = {0, 360};
    drops._speed = {reach * 3.2f, reach * 4.4f};
    drops._drag = 4;
    drops._gravity = {0, -300};
    drops._lifetime = {0.4f, 0.6f};
    button._particles = drops;

    Object& face = object.Create("Face");
    face._layout.size = faceSize;
    button._innerTransform = face;
    return face;
}

void DressRoundButton(GeneralUIButton& button, const ButtonOptions& options) {
    Object& face = DressPlainButton(button, options, Vec2(options.size));
    const auto addLayer = [&](const char* name, const std::string& layer) -> Object& {
        // Larger than the button because the drawing has a border around the ring: at size 136 the
        // image is 153 across, and the ring in it is 136.
        return AddImage(face, name, "ui/button/" + layer, {0, 0}, Vec2(options.size * DrawingScale)).GetObject();
    };
    button._shadowTransform = addLayer("Shadow", "shadow");
    addLayer("Ring", "ring");
    // Only this layer takes the button's colour; `SetColor` leaves the ring, shadow and shading as
    // drawn.
    button._colorTransforms = {addLayer("Tint", "face")};
    button._shadingUpTransform = addLayer("ShadingUp", "shading-up");
    button._shadingDownTransform = addLayer("ShadingDown", "shading-down");
    if (options.icon.empty()) return;
    AddImage(face, "Icon", options.icon, {0, 0}, Vec2(options.size * IconScale))._preserveAspect = true;
}

// The button must have been made with an icon, since `DressRoundButton` adds no "Icon" child
// without one.
void RecolourRoundButton(GeneralUIButton& button, Color colour) {
    button.SetColor(colour);
    // Weighted brightness, by the same formula and limit as `IsPale`. Full yellow (1, 1, 0) gives
    // 0.89 and gets ink, while full red gives 0.3 and keeps white.
    const bool isPale = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b > 0.75f;
    button._innerTransform->Find("Icon")->Get<Image>()->_color = isPale ? Palette::Ink : Color::White();
}

ButtonOptions BackButtonOptions() {
    return {.icon = "ui/back",
            .anchor = Anchor::TopLeft,
            .position = {CornerInset, -CornerInset},
            .colour = Palette::Purple,
            .start = ButtonStart::Shown};
}

GeneralUIButton& AddBackButton(Object& canvas, const ButtonOptions& options) {
    auto& button = AddRoundButton(canvas, "Button-Back", options);
    LoadSceneOnPress(button);
    World::AddTitleAsLastResort(button);
    return button;
}

GeneralUIButton& AddCloseButton(Object& panel) {
    return AddRoundButton(panel, "Button-Close",
                          {.icon = "ui/cross",
                           .anchor = Anchor::TopRight,
                           .position = {-30, -42},
                           .colour = Palette::Red,
                           .start = ButtonStart::Shown});
}

void LoadSceneOnPress(GeneralUIButton& button, const AssetReference& scene) {
    // The loader sits on the button's own object, so it lives as long as the button whose press it
    // answers.
    auto& loader = button.GetObject().Add<World::GeneralUISceneLoader>();
    loader._activityData = &App().Shared<World::ActivityData>();
    loader._sceneAssetReference = scene;
    loader._eventSceneLoad = &App().Shared<SceneChannels>().sceneLoad;
    button._eventPressed.Bind(loader, &World::GeneralUISceneLoader::UE_TriggerSceneLoad);
}

}  // namespace TL::UI
