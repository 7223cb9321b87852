/*
 * Plays the sorting game by matching the colour of each item to that of a carriage and dragging it
 * there. PlaySortingExpress repeats SortRound until the scene has left, reading items and
 * carriages afresh from the scene tree for every round.
 */
#include "tests/journeys/PlaySortingExpress.h"

#include "engine/scene/SceneTree.h"

namespace Testing {

using namespace Engine;
using TL::Drive::DriveError;
using TL::Drive::Driver;

void PlaySortingExpress(Driver& driver) {
    const auto hasLeft = [&] { return !driver.InScene(Sorting::SceneName); };
    while (true) {
        driver.Await("a round of sorting, or the way back",
                     [&] { return hasLeft() || (driver.InState("State-GameInteraction") && !driver.IsLoading()); });
        if (hasLeft()) return;
        Sorting::SortRound(driver);
    }
}

namespace Sorting {

std::vector<DraggableItem*> ItemsOnPlatform() {
    std::vector<DraggableItem*> items;
    for (auto* item : App().Scenes().FindAll<DraggableItem>()) {
        // A sorted item hangs somewhere below a carriage in the tree, while one that is being
        // carried still counts as on the platform.
        if (!item->GetObject().GetInParents<Carriage>()) items.push_back(item);
    }
    return items;
}

Carriage& CarriageFor(const DraggableItem& item) {
    for (auto* carriage : App().Scenes().FindAll<Carriage>()) {
        if (carriage->SpriteOuter()._color == item.Sprite()._color) return *carriage;
    }
    throw DriveError("no carriage has the colour of " + item.Name());
}

std::string TargetOf(const DraggableItem& item) {
    return Driver::At(item.GetObject().ToWorld({0, 0}));
}

std::string TargetOf(const Carriage& carriage, Vec2 offset) {
    // The offset is added in the carriage's own space, before the conversion to world coordinates.
    return Driver::At(carriage.GetObject().ToWorld(Vec2(0, 1.2f) + offset));
}

void SortRound(Driver& driver) {
    driver.AwaitState("State-GameInteraction");
    driver.Wait(0.2f);  // An item that was just put back is still too small to press.
    for (const DraggableItem* item : ItemsOnPlatform()) driver.Drag({TargetOf(*item), TargetOf(CarriageFor(*item))});
    // Each item gets one drag, so a refused drop surfaces here instead of sending the caller round
    // again.
    if (driver.InState("State-GameInteraction")) throw DriveError("the round did not end when every item was dragged");
}

}  // namespace Sorting
}  // namespace Testing
