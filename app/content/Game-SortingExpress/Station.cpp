/*
 * Builds the fixed backdrop of the scene from sprites and gradients, and the two layouts of item
 * places. The helpers add their pieces under one station object, and AddPiece gives each sprite
 * its name, scale and sorting order. The layouts are separate objects that start inactive, until
 * the round's setup shows one of them.
 */
#include "app/content/Game-SortingExpress/Station.h"

#include "app/core/UI/Decor.h"
#include "app/core/Utils/AutoRotate.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace TL::World::Game::SortingExpress {

namespace {

constexpr int SceneryOrder = -10;
constexpr Color SkyTop = Color::FromHex(0xa9defa);
constexpr Color SkyBottom = Color::FromHex(0xfff4df);
constexpr Color Paving = Color::FromHex(0xf3dab0);

Object& AddPiece(Object& parent, const std::string& sprite, Vec2 position, float scale = 1) {
    // The object is named after the last part of the path, so "scenery/common/sun" becomes "sun".
    // Without a slash, rfind gives npos, which wraps to 0 when 1 is added and keeps the whole
    // name.
    Object& piece = AddSprite(parent, sprite.substr(sprite.rfind('/') + 1), sprite, position, SceneryOrder).GetObject();
    piece._scale = Vec2(scale);
    return piece;
}

void AddSky(Object& station) {
    AddGradient(station, "Sky", {{-20, 0.3f}, {20, 5.4f}}, SkyBottom, SkyTop, SceneryOrder);
    AddPiece(station, "scenery/common/sun", {8.6f, 4}, 0.9f).Add<AutoRotate>()._rotationSpeed = 4;
    for (const Vec2 place : {Vec2(-9.6f, 3.3f), Vec2(-5.2f, 4.3f), Vec2(1.6f, 4.2f), Vec2(10.2f, 2.9f)}) {
        Drift(AddPiece(station, "scenery/common/cloud", place, 0.8f), {1.2f, 0}, place.y * 4);
    }
}

void AddCountryside(Object& station) {
    // The same pair of hills is placed twice, 19.15 units apart, to span the width.
    for (const float x : {-12.f, 7.15f}) {
        AddPiece(station, "scenery/red/far-hills", {x, 0.3f});
        AddPiece(station, "scenery/red/orchard-hill", {x, 0.2f});
    }
    for (const Vec3 tree :
         {Vec3(-10.9f, 0.3f, 0.8f), Vec3(-7.3f, 0.3f, 1), Vec3(7.9f, 0.3f, 0.7f), Vec3(11, 0.3f, 0.9f)}) {
        // The third component is the tree's scale and not a depth. It also sets the last sway
        // value: 0.8 gives 2.4.
        Sway(AddPiece(station, "sorting/tree", Vec2(tree), tree.z), 1.2f, 3 * tree.z);
    }
}

void AddStationHouse(Object& station) {
    Object& house = AddPiece(station, "sorting/station", {-2.2f, -0.1f});
    const Vec2 clock{0, 3.66f};
    // Both hands use one sprite. The long one turns at 24 and the short one at 2, the 12 to 1
    // ratio of a real clock.
    AddPiece(house, "sorting/clock-hand", clock).Add<AutoRotate>()._rotationSpeed = 24;
    AddPiece(house, "sorting/clock-hand", clock, 0.7f).Add<AutoRotate>()._rotationSpeed = 2;
}

void AddTrimmings(Object& station) {
    AddPiece(station, "sorting/bunting", {-7.7f, 2.7f}, 0.55f);
    AddPiece(station, "sorting/bunting", {4.3f, 2.7f}, 0.95f);
    AddPiece(station, "sorting/bunting", {9.1f, 2.7f}, 0.95f);
    for (const float x : {-9.1f, 6.7f, 11.5f}) AddPiece(station, "sorting/lamp", {x, -0.2f});
    AddPiece(station, "sorting/luggage", {-8.45f, -3.1f}, 0.9f);
    AddPiece(station, "sorting/flower-tub", {8.4f, -2.8f}, 0.9f);
    AddPiece(station, "sorting/flower-tub", {-10.8f, -4.4f});
    // The negative x scale mirrors the sprite, so the second pile of luggage does not look like a
    // copy.
    AddPiece(station, "sorting/luggage", {10.7f, -4.5f})._scale.x = -1;
}

Object& AddLayout(Scene& scene, std::string name, std::initializer_list<Vec2> places) {
    Object& layout = scene.Root().CreateInactive(std::move(name));
    // The child count is read before the new place is added, so the names run from Place-0 to
    // Place-8.
    for (const Vec2 place : places) layout.Create(fmt::format("Place-{}", layout.Children().size()), place);
    return layout;
}

}  // namespace

void AddStation(Scene& scene) {
    // Matches the top colour of the sky gradient, so no edge shows above it.
    scene.Create("Camera").Add<Camera>()._background = SkyTop;
    Object& station = scene.Create("Station");
    AddSky(station);
    AddCountryside(station);
    // Seen only on a screen that is taller than 4:3.
    AddGradient(station, "Forecourt", {{-20, -20}, {20, -5.3f}}, Paving, Paving, SceneryOrder);
    AddPiece(station, "sorting/platform", {0, RailHeight});
    AddStationHouse(station);
    AddTrimmings(station);
}

PlatformLayouts AddPlatformLayouts(Scene& scene) {
    // Nine columns stand 1.4 apart, from -5.6 to 5.6, and zigzag between two rows. The second
    // layout swaps the rows: the place at x = 0 is at the back in the first and at the front in
    // the second.
    constexpr float back = -2.2f, front = -3.85f;
    return {AddLayout(scene, "Layout-00",
                      {{-5.6f, back},
                       {-4.2f, front},
                       {-2.8f, back},
                       {-1.4f, front},
                       {0, back},
                       {1.4f, front},
                       {2.8f, back},
                       {4.2f, front},
                       {5.6f, back}}),
            AddLayout(scene, "Layout-01",
                      {{-5.6f, front},
                       {-4.2f, back},
                       {-2.8f, front},
                       {-1.4f, back},
                       {0, front},
                       {1.4f, back},
                       {2.8f, front},
                       {4.2f, back},
                       {5.6f, front}})};
}

}  // namespace TL::World::Game::SortingExpress
