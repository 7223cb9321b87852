#include "app/content/Game-OrderOfTheHues/Garden.h"

#include "app/core/UI/Decor.h"
#include "engine/render/Renderer.h"

namespace TL::World::GameOrderOfTheHues {
namespace {

/// How far from the middle the camera can come to see.
constexpr float Reach = 15;

Object& AddPiece(Object& parent, const std::string& name, Vec2 position, Vec2 scale = {1, 1}) {
    Object& piece = AddSprite(parent, name, "hues/" + name, position, Order::Scenery).GetObject();
    piece._scale = scale;
    return piece;
}

void AddQuad(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    mesh.vertices.insert(mesh.vertices.end(), {a, b, c, a, c, d});
}

/// Triangles, because a picture of it would be mostly empty and cost most of a screen to draw.
void AddRainbow(Mesh& mesh) {
    constexpr Vec2 centre{0, -2.6f};
    constexpr float outerRadius = 8.26f, stripe = 0.36f, softEdge = 0.03f;
    // Enough that the edges stay round at the largest screen size, and no more: each step is drawn in every frame.
    constexpr int steps = 40;
    const auto addRing = [&](float outer, Color outerColour, float inner, Color innerColour) {
        const auto at = [&](int step, float radius, Color colour) {
            const float angle = glm::radians(180.f * float(step) / steps);
            return Vertex{.position = centre + radius * Vec2(std::cos(angle), std::sin(angle)), .color = colour};
        };
        for (int i = 0; i < steps; ++i) {
            AddQuad(mesh, at(i, outer, outerColour), at(i + 1, outer, outerColour), at(i + 1, inner, innerColour),
                    at(i, inner, innerColour));
        }
    };

    float radius = outerRadius;
    std::optional<Color> outside;
    for (const std::uint32_t hex : {0xffb9bd, 0xffd5a8, 0xfff2ad, 0xc6efb8, 0x9acdf7, 0xd3c4f7}) {
        const Color colour = Color::FromHex(hex);
        addRing(radius, outside.value_or(colour.WithAlpha(0)), radius - softEdge, colour);
        addRing(radius - softEdge, colour, radius - stripe, colour);
        radius -= stripe;
        outside = colour;
    }
    addRing(radius, *outside, radius - softEdge, outside->WithAlpha(0));
}

void AddSky(Object& garden) {
    constexpr Color haze = Color::FromHex(0xeaf9ff), grass = Color::FromHex(0x93d67f);
    // A screen narrower than 4:3 sees below the meadow.
    AddGradient(garden, "Lawn", {{-Reach, -Reach}, {Reach, -5.6f}}, grass, grass, Order::Sky);
    // The rainbow is a mesh of its own, so that the sky, which is opaque, is drawn without blending and hides what is
    // behind it.
    AddGradient(garden, "Sky", {{-Reach, -2.3f}, {Reach, 2}}, haze, SkyColour, Order::Sky);
    auto& rainbow = garden.Create("Rainbow").Add<MeshRenderer>();
    rainbow._sortingOrder = Order::Sky;
    AddRainbow(rainbow._mesh);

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
