/*
 * Builds the overlay that hides a scene change, in two layers: an outer object that stays active
 * and listens for show and hide requests, and an inner canvas that holds the pictures and starts
 * inactive. The canvas's animation reports its end to a handler, which the overlay component is
 * given along with the channels that lead back to the scene load manager.
 */
#include "app/content/Boot/LoadingOverlay.h"

#include "app/core/SceneChannels.h"
#include "characters/TintlingColours.h"
#include "core/SceneLoadManager/LoadingAnimation/LoadingAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace TL::World {
namespace {

using namespace Kelvara::Core::Loading;

// Other canvases have to keep a lower sorting order, or they would show through the overlay.
constexpr int AboveEverything = 30000;
constexpr Color Cream = Color::FromHex(0xfffaf0);

// The splashes share one picture; the colour and the turn, from 0 to 320 degrees, keep them from
// looking alike.
void AddSplash(Object& canvas, const std::string& name, Color colour, float rotation) {
    Image& splash = AddImage(canvas, name, "loading/splash");
    splash._color = colour;
    splash.GetObject()._rotation = rotation;
}

void AddDrop(Object& drops, const std::string& name, Color colour, float x) {
    Object& place = drops.Create(name, {x, -110});
    AddImage(place, "Shadow", "loading/shadow");
    // The body is a separate object from the shadow, so it can move while the shadow stays in
    // place.
    Object& body = place.Create("Body");
    // Sprites are sized in world units and the canvas in pixels, so a part one unit wide becomes
    // 100 pixels wide.
    body._scale = {100, 100};
    // Only this layer takes the drop's colour; the overlay sprite keeps its own.
    AddSprite(body, "Tint", "loading/drop/tint")._color = colour;
    AddSprite(body, "Overlay", "loading/drop/overlay");
}

void AddPaint(Object& canvas) {
    AddCover(canvas, "Blocker");
    AddSplash(canvas, "Splash-1", TintlingColours::Red, 0);
    AddSplash(canvas, "Splash-2", TintlingColours::Yellow, 110);
    AddSplash(canvas, "Splash-3", TintlingColours::Blue, 230);
    AddSplash(canvas, "Splash-4", Cream, 320);
    AddCover(canvas, "Cover", Cream);

    Object& drops = canvas.Create("Drops");
    AddDrop(drops, "1", TintlingColours::Red, -250);
    AddDrop(drops, "2", TintlingColours::Yellow, 0);
    AddDrop(drops, "3", TintlingColours::Blue, 250);
    // The drops have an animator of their own, so their movement does not depend on the canvas's
    // show and hide animation.
    drops.Add<Animator>("animations/loading-drops");
}

}  // namespace

void AddLoadingOverlay(Scene& scene) {
    Object& object = scene.Create("Loading Animation");
    // Created inactive, the canvas covers nothing until it is needed, and its parts can be wired
    // up before they first run.
    Object& canvas = object.CreateInactive("Canvas");
    canvas.Add<Canvas>()._sortingOrder = AboveEverything;
    AddPaint(canvas);

    using Handler = LoadingAnimation_AnimationEventHandler;
    auto& handler = canvas.Add<Handler>();
    auto& animator = canvas.Add<Animator>("animations/loading");
    // These events are matched by text, so the names must be the same as those in the
    // "animations/loading" asset.
    animator.BindEvent("AnimationEventOnShowCompleted", handler, &Handler::AnimationEventOnShowCompleted);
    animator.BindEvent("AnimationEventOnHideCompleted", handler, &Handler::AnimationEventOnHideCompleted);

    auto& channels = App().Shared<SceneChannels>();
    auto& overlay = object.Add<LoadingAnimation>();
    overlay._canvas = canvas;
    overlay._animationEventHandler = handler;
    overlay._eventLoadingAnimationReady = &channels.loadingAnimationReady;
    overlay._eventLoadingAnimationComplete = &channels.loadingAnimationComplete;
    // The overlay component sits on the outer object, so it can hear a show request while the
    // canvas is inactive.
    Listen(channels.showLoadingAnimation, overlay, &LoadingAnimation::E_ShowLoading);
    Listen(channels.hideLoadingAnimation, overlay, &LoadingAnimation::E_HideLoading);
}

}  // namespace TL::World
