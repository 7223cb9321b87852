#include "app/content/Game-OrderOfTheHues/Garden.h"

#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"

namespace TL::World::GameOrderOfTheHues {
namespace {

/// Half of all that the camera can come to see.
constexpr Vec2 Reach{15, 8};

Object& AddPiece(Object& parent, const std::string& name, Vec2 position, Vec2 scale = {1, 1}) {
    Object& piece = AddSprite(parent, name, "hues/" + name, position, Order::Scenery).GetObject();
    piece._scale = scale;
    return piece;
}

void Sway(Object& piece, float degrees, float seconds) {
    piece._rotation = -degrees;
    TweenRotate(piece, degrees, seconds).SetEase(Ease::InOutSine).PingPong();
}

void Drift(Object& piece, Vec2 way, float seconds) {
    TweenMove(piece, Vec2(piece._position) + way, seconds).SetEase(Ease::InOutSine).PingPong();
}

void AddSky(Object& garden) {
    constexpr float horizon = -3.4f;
    const auto corner = [](float x, float y) {
        return Vertex{.position = {x, y}, .color = Color::FromHex(y > horizon ? 0x8fd3fa : 0xf0fbff)};
    };
    auto& sky = garden.Create("Sky").Add<MeshRenderer>();
    sky._sortingOrder = Order::Sky;
    sky._mesh.vertices = {corner(-Reach.x, horizon), corner(Reach.x, horizon), corner(Reach.x, Reach.y),
                          corner(-Reach.x, horizon), corner(Reach.x, Reach.y), corner(-Reach.x, Reach.y)};

    AddPiece(garden, "rainbow", {0, -2.6f});
    Drift(AddPiece(garden, "cloud", {-8.6f, 2.9f}), {1.2f, 0}, 13);
    Drift(AddPiece(garden, "cloud", {6.6f, 3.9f}, {-0.8f, 0.8f}), {-1, 0}, 11);
    Drift(AddPiece(garden, "cloud", {-4.4f, 5.7f}, {0.6f, 0.6f}), {1.4f, 0}, 15);
}

void AddPlants(Object& garden) {
    AddPiece(garden, "meadow", {0, 0});
    Sway(AddPiece(garden, "bluebells", {-8.6f, -3.9f}), 2, 3.1f);
    Sway(AddPiece(garden, "dandelion", {8.5f, -3.9f}), 2.5f, 3.7f);
    Sway(AddPiece(garden, "dandelion", {-11.3f, -3.7f}, {-0.8f, 0.8f}), 2.5f, 2.9f);
    Sway(AddPiece(garden, "bluebells", {11.2f, -3.7f}, {-0.85f, 0.85f}), 2, 3.4f);
    for (const float side : {-1.f, 1.f}) {
        Sway(AddPiece(garden, "daisies", {side * 7.3f, -5.2f}, {side, 1}), 3, 2.3f + side * 0.3f);
        Sway(AddPiece(garden, "daisies", {side * 10.2f, -5.f}, {side * -0.8f, 0.8f}), 3, 2.6f - side * 0.2f);
    }
}

void AddCreatures(Object& garden) {
    Drift(AddPiece(garden, "snail", {2.2f, -5.05f}, {0.75f, 0.75f}), {0.25f, 0}, 9);
    for (const auto& [position, facing] : {std::pair{Vec2(5.6f, 3.3f), 0.8f}, std::pair{Vec2(-7.6f, 2.3f), -0.65f}}) {
        Object& flight = garden.Create("Bee", position);
        Drift(flight, {facing, 0.4f}, 4 + facing);
        Drift(AddPiece(flight, "bee", {0, 0}, {facing, std::abs(facing)}), {0, 0.18f}, 0.6f);
    }
}

}  // namespace

void AddGarden(Scene& scene) {
    Object& garden = scene.Create("Garden");
    AddSky(garden);
    AddPlants(garden);
    AddCreatures(garden);
}

std::vector<Ref<Object>> AddToadstools(Object& parent) {
    std::vector<Ref<Object>> places;
    // All four fit a 4:3 screen, and lie clear of every drop area.
    for (const auto& [drawing, top] :
         {std::pair{"toadstool-tall", Vec2(5.85f, -0.5f)}, std::pair{"toadstool-short", Vec2(4.5f, -3.7f)}}) {
        for (const float side : {-1.f, 1.f}) {
            const Vec2 position{top.x * side, top.y};
            AddPiece(parent, drawing, position, {side, 1});
            places.emplace_back(parent.Create(fmt::format("Spawn-{}", places.size() + 1), position));
        }
    }
    return places;
}

}  // namespace TL::World::GameOrderOfTheHues
