/*
 * Plays the hue wheel by asking the scene tree which Tintlings can be dragged and where each
 * segment's empty mark lies. Each pass carries the first waiting hue to its own segment, and the
 * scene's departure ends the game.
 */
#include "tests/journeys/PlayOrderOfTheHues.h"

#include "app/content/Game-OrderOfTheHues/DraggableTintling.h"
#include "app/content/Game-OrderOfTheHues/SegmentDropZone.h"
#include "engine/scene/SceneTree.h"

namespace Testing {

using namespace TL;
using namespace TL::World::GameOrderOfTheHues;
using Drive::Driver;

std::vector<CharacterType> WaitingHues() {
    std::vector<CharacterType> hues;
    for (const auto* character : App().Scenes().FindAll<DraggableTintling>()) {
        if (character->enabledDragging()) hues.push_back(character->color());
    }
    return hues;
}

std::string HueTintling(CharacterType hue) {
    return fmt::format("Draggable-{}", EnumName(hue));
}

std::string HueSegment(CharacterType hue) {
    for (const auto* zone : App().Scenes().FindAll<SegmentDropZone>()) {
        if (zone->character() == hue) return Driver::At(Vec2(zone->_emptyMark->WorldPosition()));
    }
    throw Drive::DriveError(fmt::format("the wheel has no {} segment", EnumName(hue)));
}

void PlayOrderOfTheHues(Driver& driver) {
    constexpr int mostDrops = 1 + 2 + 3;
    // The bound lets the loop run seven times: six passes for 1 + 2 + 3 drops, and one more to see
    // the scene leave. A drop that is refused uses up a pass, so endless refusals end in the error
    // below.
    for (int drops = 0; drops <= mostDrops; ++drops) {
        driver.Await("a Tintling to carry", [&] { return !WaitingHues().empty() || !driver.InScene(HuesScene); });
        if (!driver.InScene(HuesScene)) return;
        driver.Wait(0.6f);  // The wheel rises.
        const CharacterType hue = WaitingHues().front();
        driver.Drag({HueTintling(hue), HueSegment(hue)});
    }
    throw Drive::DriveError("the wheel refused a Tintling");
}

}  // namespace Testing
