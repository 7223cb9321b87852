/*
 * Furnishes the reading room behind the archive's tile and row: a camera with a plain background,
 * and sprites placed in world units, with the cabinet put where the canvas layout has its row.
 */
#include "app/content/ArchiveMenu/Scene/Room.h"

#include "app/core/UI/Decor.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace TL::World::ArchiveMenu {

namespace {

constexpr float FloorY = -5;

void AddMobile(Object& room, float x, float swingSeconds) {
    Sway(AddSprite(room, "Mobile", "archive/mobile", {x, 5.5f}).GetObject(), 2.5f, swingSeconds);
}

}  // namespace

void AddRoom(Scene& scene) {
    scene.Create("Camera").Add<Camera>()._background = Color::FromHex(0xe4dcf7);

    Object& room = scene.Create("Room");
    AddSprite(room, "Floor", "archive/floor", {0, FloorY});
    // Only screens wider than 4:3 see these.
    AddSprite(room, "Bookcase", "archive/bookcase", {-9.6f, FloorY});
    AddSprite(room, "Lamp", "archive/reading-corner", {9.6f, FloorY});
    AddMobile(room, 8.5f, 2.3f);
    AddMobile(room, 10.9f, 2.9f);
    // A hundred canvas pixels make one world unit here, so the row's {0, -368} becomes {0, -3.68}.
    // As it is derived from RowPosition, the cabinet follows when the row is moved.
    AddSprite(room, "Cabinet", "archive/cabinet", RowPosition / 100.f);
}

}  // namespace TL::World::ArchiveMenu
