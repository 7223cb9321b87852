/*
 * Carries a journey through the whole app by looking again and again at what is on screen and
 * acting on it, instead of following a fixed script. PlayOn moves forward until the app waits for
 * a choice, and ReturnToTitle moves back until the title takes taps. Both run against a deadline
 * in app time and throw with the driver's list of the screen when it passes.
 */
#include "tests/journeys/WholeAppJourney.h"

#include <cstdlib>

#include "app/content/Pathway/Scene/PathwayScene.h"
#include "tests/journeys/PlayColourMixing.h"
#include "tests/journeys/PlayCreativeColouring.h"
#include "tests/journeys/PlayDressingUp.h"
#include "tests/journeys/PlayOrderOfTheHues.h"
#include "tests/journeys/PlaySortingExpress.h"

namespace Testing {
namespace {

const std::pair<std::string, void (*)(Drive::Driver&)> Games[] = {
    {Mixing::SceneName, PlayColourMixing},    {"Game-CreativeColouring", PlayCreativeColouring},
    {Dressing::SceneName, PlayDressingUp},    {HuesScene, PlayOrderOfTheHues},
    {Sorting::SceneName, PlaySortingExpress},
};

/// What leads out of a screen, innermost first.
constexpr const char* WaysOut[] = {"Button-SmallScreen", "Button-Close", "Button-No",
                                   "Button-Postpone",    "Present",      "Button-Back"};

}  // namespace

// The pointer alone decides, so the variable counts as set even when its value is empty or 0.
bool IsSoaking() {
    return std::getenv("TINTLINGS_SOAK");
}

std::shared_ptr<DataConfigPathway> WholeAppJourney::PathwayRecord(CharacterType colour) {
    return App().Assets().LoadNow<DataConfigPathway>(PathwayRecordAddress(colour));
}

std::vector<CharacterType> WholeAppJourney::AllPathways() {
    std::vector<CharacterType> colours;
    for (const CharacterType colour : EnumValues<CharacterType>()) {
        if (colour != CharacterType::None) colours.push_back(colour);
    }
    return colours;
}

void WholeAppJourney::Press(const std::string& button) {
    _driver->AwaitObject(button);
    _driver->Tap(button);
}

void WholeAppJourney::PassGate() {
    Press("Button-Parents");
    _driver->Wait(0.5f);
    // The gate is given a birth year 35 years back, one key per digit: in 2030 that is 1995, so 1,
    // 9, 9, 5.
    for (const char digit : std::to_string(App().CurrentYear() - 35)) Press(fmt::format("Key-{}", digit));
    // Returns as soon as loading begins, so the caller still has to wait for the next scene.
    _driver->Await(
        "the gate to open", [&] { return _driver->IsLoading(); }, 5);
}

bool WholeAppJourney::IsOnTitle() const {
    return !_driver->IsLoading() && _driver->InScene("Title") && _driver->TakesTaps("Button-Play");
}

// Only the title check looks at loading; PlayOn has already skipped that state before it calls
// this.
bool WholeAppJourney::IsWaitingForAChoice() const {
    return IsOnTitle() || _driver->InScene("ArchiveMenu") || _driver->InScene("GrownUps") || HasControl();
}

void WholeAppJourney::PlayOn() {
    for (double deadline = App().Time() + 90; App().Time() < deadline;) {
        // Waiting comes before looking, so that a visit or tap just made can take effect before
        // the screen is judged.
        _driver->Wait(0.3f);
        if (_driver->IsLoading()) continue;
        const auto* game = std::ranges::find_if(Games, [&](const auto& each) { return _driver->InScene(each.first); });
        if (game != std::end(Games)) {
            game->second(*_driver);
            // The 90 seconds count from the last finished game, so a long chain of games does not
            // run out of time.
            deadline = App().Time() + 90;
        } else if (_driver->InScene("RewardPopover")) {
            if (_driver->TakesTaps("Present")) _driver->Tap("Present");
        } else if (IsWaitingForAChoice()) {
            return;
        }
    }
    throw Drive::DriveError("the app does not go on; " + _driver->Execute("list"));
}

void WholeAppJourney::Finish(const std::string& place) {
    _driver->Visit(place);
    PlayOn();
}

void WholeAppJourney::ReturnToTitle() {
    // Unlike in PlayOn, this deadline is never renewed.
    for (const double deadline = App().Time() + 60; App().Time() < deadline;) {
        _driver->Wait(0.5f);
        if (IsOnTitle()) return;
        // One way out per round, the first in the list that takes taps: an open dialogue's
        // Button-Close goes before the Button-Back of its screen.
        const auto* way = std::ranges::find_if(WaysOut, [&](const char* each) { return _driver->TakesTaps(each); });
        if (way != std::end(WaysOut)) _driver->Tap(*way);
    }
    throw Drive::DriveError("there is no way back to the title; " + _driver->Execute("list"));
}

}  // namespace Testing
