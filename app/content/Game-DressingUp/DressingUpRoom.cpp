/*
 * Builds the pictures of the dressing room and hands StateSetup those that depend on the
 * character. AddRoom lays out the camera, walls, furniture and the container for the character,
 * AddWardrobe builds the grid of draggable items, and AddFrame decorates the screen corners.
 * Pictures to be coloured go into `_decorations` or a member of their own, while the others are
 * simply placed. AddWardrobe copies the data pointer from `setup`, so that must be set beforehand.
 */
#include "app/content/Game-DressingUp/DressingUpRoom.h"

#include "app/core/Character/Tintling.h"
#include "app/core/UI/Decor.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/Particles.h"
#include "engine/render/Camera.h"

namespace TL::World::GameDressingUp {

namespace {

// Higher orders are drawn in front. The draggable items use 100 at rest and 200 when carried, so
// they stay in front of all of these.
enum Order { WallOrder = -30, FurnitureOrder = -20, WardrobeOrder = -10 };

/// Of the character, and of the props so that one that is carried is as big as when it is worn.
constexpr float CastScale = 1.6f;
constexpr Vec2 CharacterSpot{-1.9f, -4.1f};
/// Where the wall meets the floor.
constexpr float Skirting = -2.5f;

constexpr int Columns = 2, Rows = 3;
constexpr Vec2 FirstPlace{-1.1f, 6.06f};
// The negative height makes each new row lie below the one before.
constexpr Vec2 PlaceStep{2.2f, -1.96f};
// As measured in the wardrobe, before the scale of the place is taken into account.
constexpr Vec2 PlaceSize{1.86f, 1.56f};

// One name serves for both the object and its picture: "table" shows "dressing/table".
SpriteRenderer& AddArt(Object& parent, const std::string& art, Vec2 position, Order order) {
    return AddSprite(parent, art, "dressing/" + art, position, order);
}

SpriteRenderer& AddTinted(Object& parent, const std::string& art, Vec2 position, Order order) {
    return AddTintedSprite(parent, art, "dressing/" + art, position, order);
}

/// For a picture that is known only once the character is.
SpriteRenderer& AddBlank(Object& parent, std::string name, Vec2 position, int order) {
    auto& renderer = parent.Create(std::move(name), position).Add<SpriteRenderer>();
    renderer._sortingOrder = order;
    return renderer;
}

// The strength is stored as the alpha of the colour, so 0.13 leaves the wallpaper as a faint
// pattern over what lies behind it.
void Decorate(StateSetup& setup, Renderer& renderer, float strength = 1) {
    renderer._color.a = strength;
    setup._decorations.emplace_back(renderer);
}

/// The strips repeat far enough for the widest screen.
void AddWallsAndFloor(Object& room, StateSetup& setup) {
    constexpr float stripWidth = 9.6f, paperWidth = 1.6f;
    // The 19 strips of wallpaper have their centres from -14.4 to 14.4. The three wide strips
    // below, at -9.6, 0 and 9.6, reach from -14.4 to 14.4 with their edges.
    for (int i = -9; i <= 9; ++i) {
        Decorate(setup, AddArt(room, "wallpaper", {float(i) * paperWidth, -0.8f}, WallOrder), 0.13f);
    }
    for (const float x : {-stripWidth, 0.f, stripWidth}) {
        AddArt(room, "floor", {x, Skirting}, WallOrder);
        Decorate(setup, AddArt(room, "panelling", {x, Skirting}, WallOrder), 0.3f);
        AddArt(room, "fairy-lights", {x, 4.9f}, WallOrder);
        Decorate(setup, AddTinted(room, "valance", {x, 5.4f}, FurnitureOrder));
    }
}

/// What a 4:3 screen shows.
void AddFurniture(Object& room, StateSetup& setup) {
    setup._doorSpriteRenderer = AddBlank(room, "Door", {-5.85f, Skirting}, FurnitureOrder);
    setup._windowSpriteRenderer = AddBlank(room, "Window", {-2.7f, 2.5f}, FurnitureOrder);
    // A child of the window, so the curtains follow it if it is moved.
    Decorate(setup, AddTinted(setup._windowSpriteRenderer->GetObject(), "curtains", {0, 0}, FurnitureOrder));
    Sway(AddArt(room, "rainbow-picture", {0.55f, 3.4f}, FurnitureOrder).GetObject(), 1.5f, 2.6f);
    setup._tableSpriteRenderer = AddTinted(room, "table", {0.75f, -2.75f}, FurnitureOrder);
    AddArt(room, "lamp", {0.75f, -0.95f}, FurnitureOrder);
    // Shares its position with the character's container, so that the character stands on it.
    setup._carpetSpriteRenderer = AddTinted(room, "carpet", CharacterSpot, FurnitureOrder);
}

/// What wider screens show as well.
void AddCorners(Object& room, StateSetup& setup) {
    AddArt(room, "paint-shelf", {-8.45f, 1.3f}, FurnitureOrder);
    Sway(AddArt(room, "leaves", {-8.35f, -2.05f}, FurnitureOrder).GetObject(), 2.5f, 2.1f);
    Decorate(setup, AddTinted(room, "plant-pot", {-8.35f, -3.05f}, FurnitureOrder));
    AddArt(room, "toy-blocks", {-10.8f, -3.4f}, FurnitureOrder);

    // The pendulum and the clock share one position and have to be moved together.
    Sway(AddArt(room, "pendulum", {8.3f, 1.9f}, FurnitureOrder).GetObject(), 12.f, 1.f);
    Decorate(setup, AddTinted(room, "clock", {8.3f, 1.9f}, FurnitureOrder));
    Decorate(setup, AddTinted(room, "armchair", {8.25f, -3.05f}, FurnitureOrder));
    Sway(AddArt(room, "leaves", {10.9f, -1.95f}, FurnitureOrder).GetObject(), 2.f, 2.5f);
    Decorate(setup, AddTinted(room, "plant-pot", {10.9f, -2.95f}, FurnitureOrder));
}

/// Specks of colour that drift up behind the character.
ParticleSystem& AddMotes(Object& room) {
    auto& motes = AddSparkles(room, {CharacterSpot.x, -0.5f});
    motes._sortingOrder = WardrobeOrder;
    motes._color.a = 0.55f;
    // These settings turn the sparkles into a steady trickle that begins by itself: it loops, and
    // without a burst the specks come only from the rate.
    motes._playOnEnable = motes._loop = true;
    motes._burst = 0;
    motes._rate = 2;
    motes._area = {6.5f, 4.5f};
    // Degrees, 20 to either side of straight up.
    motes._direction = {70, 110};
    motes._speed = {0.2f, 0.5f};
    motes._drag = 0;
    motes._gravity = {0, 0};
    motes._lifetime = {2.5f, 4};
    motes._size = {0.16f, 0.3f};
    motes._spin = {-40, 40};
    return motes;
}

// Nests the objects so that each has one job: the place holds the position and scale, "Item" is
// moved by the finger and carries the collider, and "Prop" is scaled and hidden. Shrinking the
// picture therefore leaves the collider alone, and the veil and outline follow the picture as its
// children.
DressingUpDraggableItem& AddItem(Object& wardrobe, int index) {
    // Fills the grid row by row. Index 3 is column 1 of row 1, so "Place-4" lies at (-1.1 + 2.2,
    // 6.06 - 1.96) = (1.1, 4.1).
    Object& place = wardrobe.Create(fmt::format("Place-{}", index + 1),
                                    FirstPlace + PlaceStep * Vec2(index % Columns, index / Columns));
    place._scale = Vec2(CastScale);

    Object& object = place.Create("Item");
    auto& item = object.Add<DressingUpDraggableItem>();
    item._collider = object.Add<BoxCollider2D>();
    // The place enlarges its children by 1.6, so the size is divided first: 1.86 becomes 1.1625
    // here and measures 1.86 again in the wardrobe.
    item._collider->_size = PlaceSize / CastScale;
    item._spriteRenderer = AddBlank(object, "Prop", {0, 0}, 0);
    // The veil brings the colour to the shade it is worn in, in which even a black prop shows its lines.
    item._veilRenderer = AddBlank(item._spriteRenderer->GetObject(), "Veil", {0, 0}, 0);
    item._veilRenderer->_color.a = PropPaleness;
    item._outlineRenderer = AddBlank(item._spriteRenderer->GetObject(), "Outline", {0, 0}, 0);
    return item;
}

}  // namespace

void AddRoom(Scene& scene, StateSetup& setup) {
    setup._camera = scene.Create("Camera").Add<Camera>();
    Object& room = scene.Create("Room");
    AddWallsAndFloor(room, setup);
    AddFurniture(room, setup);
    AddCorners(room, setup);
    setup._particleSystem = AddMotes(room);

    // Only the container is made here. Its scale equals that of the places, which keeps a prop the
    // same size when it passes from the finger to the character.
    setup._characterContainer = scene.Create("Character", CharacterSpot);
    setup._characterContainer->_scale = Vec2(CastScale);
}

DressingUpWardrobe& AddWardrobe(Scene& scene, StateSetup& setup) {
    Object& object = scene.Create("Wardrobe", {4.35f, -4.25f});
    AddArt(object, "wardrobe/shadow", {0, 0}, WardrobeOrder);
    // The bottom and the top are separate renderers known to `setup`, while the shadow and the
    // overlay are not passed on.
    setup._wardrobeBtmSpriteRenderer = AddArt(object, "wardrobe/bottom", {0, 0}, WardrobeOrder);
    setup._wardrobeTopSpriteRenderer = AddArt(object, "wardrobe/top", {0, 0}, WardrobeOrder);
    AddArt(object, "wardrobe/overlay", {0, 0}, WardrobeOrder);
    setup._wardrobeIconSpriteRenderer = AddBlank(object, "Icon", {0, 7.72f}, WardrobeOrder);

    auto& wardrobe = object.Add<DressingUpWardrobe>();
    wardrobe._data = setup._data;
    // The order of creation is also the order in which the wardrobe fills and shows its places.
    for (int i = 0; i < Columns * Rows; ++i) wardrobe._items.emplace_back(AddItem(object, i));
    return wardrobe;
}

void AddFrame(Object& canvas, StateSetup& setup) {
    const auto addCorner = [&](const char* name, Vec2 anchor) -> Image& {
        constexpr float size = 140;
        // The drawing is the top left one, and the others are its reflections.
        Object& corner = AddRect(canvas, name, Layout::At(anchor, {0, 0}));
        // The top right anchor (1, 1) gives the scale (-1, 1), a mirror image from left to right,
        // and the bottom left anchor (0, 0) gives (1, -1), one turned upside down.
        corner._scale = {1 - 2 * anchor.x, 2 * anchor.y - 1};
        // The centre lies half a size inwards, at (70, -70). The mirrored parent flips this offset
        // too, so it points into the screen in all four corners.
        Image& paint = AddImage(corner, "Paint", "dressing/corner/tint", Vec2(size, -size) / 2.f, Vec2(size));
        AddImage(paint.GetObject(), "Shine", "dressing/corner/overlay", {0, 0}, Vec2(size));
        return paint;
    };
    setup._frameCornerTL = addCorner("Corner-TL", Anchor::TopLeft);
    setup._frameCornerTR = addCorner("Corner-TR", Anchor::TopRight);
    setup._frameCornerBL = addCorner("Corner-BL", Anchor::BottomLeft);
    setup._frameCornerBR = addCorner("Corner-BR", Anchor::BottomRight);
}

}  // namespace TL::World::GameDressingUp
