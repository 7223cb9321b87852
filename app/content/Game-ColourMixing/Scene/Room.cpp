/*
 * Builds the room around the vats and hands back the parts that move later. AddRoom makes the
 * camera and one "Room" object, then calls a helper for each area. The helpers hang their sprites
 * on that object, and those that make movable parts also store references in the Room struct,
 * which AddRoom returns. Depth comes from the sorting orders, so a piece given the wrong order
 * ends up behind or in front of its neighbours.
 */
#include "app/content/Game-ColourMixing/Scene/Workshop.h"
#include "app/core/UI/Decor.h"
#include "app/core/UI/Particles.h"
#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

namespace {

constexpr Color WallColour = Color::FromHex(0xfff0d6);
constexpr Color HoleColour = Color::FromHex(0x54437a);
constexpr Color LintelColour = Color::FromHex(0xad97d6);
constexpr Color Dusk = Color::FromHex(0x2b1a5e).WithAlpha(0.78f);

/// Where the wall meets the floor, and the far and near edges of the hole.
constexpr float WallFoot = -3.25f;
constexpr float HoleBack = -3.45f;
// The gap between HoleBack and HoleFront is 0.6 units, and AddFloor derives the height of both the
// boards and the hole from it.
constexpr float HoleFront = -4.05f;

SpriteRenderer& AddScenery(Object& parent, const std::string& drawing, Vec2 position, int order = Order::Room) {
    return AddSprite(parent, drawing, "mixing/" + drawing, position, order);
}

/// A plain rectangle that stands on `foot`.
SpriteRenderer& AddBlock(Object& parent, std::string name, Vec2 foot, Vec2 size, Color colour, int order) {
    auto& block = AddSprite(parent, std::move(name), "mixing/block", foot, order);
    block._size = size;
    block._color = colour;
    return block;
}

/// Repeats a drawing sideways, to well beyond the widest screen.
void AddRow(Object& parent, const std::string& drawing, float y, float width, int order = Order::Room) {
    constexpr float reach = 14;
    // Rounds up so that the row reaches at least 14 units to each side: a width of 4 gives a count
    // of 4, so nine copies from -16 to 16.
    const int count = int(std::ceil(reach / width));
    for (int i = -count; i <= count; ++i) AddScenery(parent, drawing, {float(i) * width, y}, order);
}

void AddCamera(Scene& scene) {
    auto& camera = scene.Create("Camera", {0, 1.5f}).Add<Camera>();
    camera._orthographicSize = 3.6f;
    // No sprite is drawn for the wall itself; the background colour fills it, and the splats and
    // shelves lie on top.
    camera._background = WallColour;
}

void AddWall(Object& room) {
    struct Splat {
        Vec2 position;
        float scale, rotation;
        std::uint32_t colour;
    };
    for (const Splat& splat : {Splat{{-5.3f, -0.7f}, 0.8f, 0, 0xfbd0cc}, Splat{{5.5f, 0.1f}, 0.9f, 70, 0xcfe4f2},
                               Splat{{-4.15f, 1.5f}, 0.5f, 140, 0xd6edbf}, Splat{{4.1f, 2.3f}, 0.45f, 200, 0xe9d6ee},
                               Splat{{-10.3f, 2.8f}, 1, 30, 0xe9d6ee}, Splat{{10.4f, 3}, 0.8f, 250, 0xfbd0cc}}) {
        auto& paint = AddScenery(room, "splat", splat.position);
        paint._color = Color::FromHex(splat.colour);
        paint.GetObject()._scale = Vec2(splat.scale);
        paint.GetObject()._rotation = splat.rotation;
    }
    AddRow(room, "wainscot", WallFoot, 4);
    AddRow(room, "bunting", 4.45f, 6);
    AddScenery(room, "window", {-7.5f, 0.9f});
    AddScenery(room, "shelf-jars", {7.3f, 1.75f});
    AddScenery(room, "shelf-brushes", {7.7f, -0.5f});
    AddScenery(room, "easel", {-10.2f, -3.65f}, Order::Deck);
    AddScenery(room, "cans", {-7.1f, -3.6f}, Order::Deck);
    AddScenery(room, "cans", {7.6f, -3.6f}, Order::Deck)._flipX = true;
    // The sign of `side` mirrors both the position and the swing, so the two lamps sway as mirror
    // images.
    for (const float side : {-1.f, 1.f})
        Sway(AddScenery(room, "lamp", {side * 5.15f, 5.7f}).GetObject(), side * -1.5f, 2.2f);
}

/// Returns where the screen's item stands.
Object& AddScreen(Object& room, float x) {
    Object& screen = AddScenery(room, "screen", {x, 1.9f}).GetObject();
    screen._scale = Vec2(0.88f);
    // The picture is a child of the screen, so the scales multiply: whatever stands in it is drawn
    // at 0.88 * 0.48, about 0.42 of its size.
    Object& picture = screen.Create("Picture", {0, -0.5f});
    picture._scale = Vec2(0.48f);
    Breathe(picture, {1.02f, 1.04f}, 1.6f);
    return picture;
}

void AddDoors(Object& room, Room& parts) {
    AddScenery(room, "rail", {0, WallFoot + 2.66f});
    Object& alcove = room.CreateInactive("Alcove", {0, WallFoot + 1.25f});
    // Centred 1.25 above the wall's foot and 2.5 high, the alcove stands exactly on the floor
    // line. The lintel fills its top 0.1, from 1.15 to 1.25.
    alcove._layout = Layout::At(Anchor::Centre, {4.64f, 2.5f});
    alcove.Add<SpriteMask>();
    // A full turn ends where it began, so the loop shows no jump. The mask on the alcove keeps the
    // rays inside the doorway.
    TweenRotate(AddScenery(alcove, "rays", {0, -0.7f}).GetObject(), -360, 24).Loop();
    AddBlock(alcove, "Lintel", {0, 1.15f}, {4.64f, 0.1f}, LintelColour, Order::Room);
    parts.alcove = alcove;

    constexpr float halfDoor = 1.15f;
    auto& left = AddScenery(room, "door", {-halfDoor, WallFoot});
    left._flipX = true;
    parts.doors = {left.GetObject(), AddScenery(room, "door", {halfDoor, WallFoot}).GetObject()};
}

void AddFloor(Object& room, Room& parts) {
    constexpr Color boards = Color::FromHex(0xefd0a0);
    // Both blocks start at -4.15, a little below the front edge, where the front floor covers the
    // seam. The boards reach up to -3.4 and the hole to -3.47, which leaves a thin strip of boards
    // behind it.
    AddBlock(room, "BackFloor", {0, HoleFront - 0.1f}, {30, HoleBack - HoleFront + 0.15f}, boards, Order::Room);
    AddBlock(room, "Hole", {0, HoleFront - 0.1f}, {9.68f, HoleBack - HoleFront + 0.08f}, HoleColour, Order::Room);
    parts.emptyFloor = AddScenery(room, "empty-floor", {0, -5}, Order::Deck).GetObject();
    AddRow(room, "floor", HoleFront, 4, Order::FrontFloor);
    // For a screen so narrow that the camera looks below the boards.
    AddBlock(room, "Cellar", {0, -15.3f}, {30, 10}, boards, Order::FrontFloor);

    const auto addPuddle = [&](Vec2 position, float scale, std::uint32_t colour) {
        auto& puddle = AddScenery(room, "splat", position, Order::FrontFloor);
        puddle._color = Color::FromHex(colour);
        // The height is 0.3 of the width, so that the splat seems to lie flat. A negative scale
        // such as -0.8 gives (-0.8, -0.24), which turns the same drawing round for variety.
        puddle.GetObject()._scale = {scale, scale * 0.3f};
    };
    addPuddle({-3.4f, -4.62f}, 0.9f, 0xa9d0ec);
    addPuddle({3.9f, -4.5f}, -0.8f, 0xf5aaa4);
    addPuddle({7, -4.45f}, 1.1f, 0xb2dd9c);
    addPuddle({-8.4f, -4.55f}, -1, 0xd3b7ea);
}

void AddPlatform(Object& room, Room& parts) {
    Object& platform = AddScenery(room, "platform", {0, -8}, Order::Platform).GetObject();
    parts.platform = platform;
    parts.itemParent = platform.Create("Item", {0, 0.42f});
    parts.itemParent->_scale = Vec2(1.2f);

    // The camera is close by now, so the confetti is scaled down to match.
    parts.confetti = AddConfetti(platform, {0, 0.5f});
    parts.confetti->GetObject()._scale = Vec2(0.48f);
    // One step behind the platform, at 19, yet still in front of the floor at 16.
    parts.confetti->_sortingOrder = Order::Platform - 1;
}

}  // namespace

Room AddRoom(Scene& scene) {
    AddCamera(scene);
    Object& room = scene.Create("Room");
    Room parts;
    AddWall(room);
    // Near enough to the middle that the corner buttons leave them clear in a 4:3 close-up.
    parts.screens = {AddScreen(room, -2.42f), AddScreen(room, 2.42f)};
    AddDoors(room, parts);
    AddFloor(room, parts);
    AddPlatform(room, parts);
    // Spans -15 to 15 in height. Its order dims the room and the characters but leaves the
    // machine, at 40, bright.
    parts.darkOverlay = AddBlock(room, "DarkOverlay", {0, -15}, {40, 30}, Dusk, Order::Dark);
    return parts;
}

}  // namespace TL::World::Game::ColourMixing
