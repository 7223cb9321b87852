// One journey through every scene, cut into legs so that each fault replays only its own leg.

#include <iostream>
#include <set>

#include "app/content/ArchiveMenu/ArchiveMenuData.h"
#include "app/content/Boot/Boot.h"
#include "app/core/Character/CharacterInfoData.h"
#include "tests/journeys/WholeAppJourney.h"

namespace Testing {
namespace {

enum class Leg { Title, GrownUps, Video, Offline, Hub, Dressing, Colouring, Sorting, Hues, Mixing, Archive };

enum class Fault {
    /// One load fails, once. The child can still finish the leg, if need be at the second attempt.
    FailedLoad,
    /// One asset cannot be read, however often it is asked for. The child can still get back to the title.
    DamagedAsset,
};

/// The short sweep keeps to the scenes, and to two things that no Tintling can be made without.
bool IsInShortSweep(const std::string& address) {
    return address.starts_with("Pathway-") || address.starts_with("Game-") || address == "animations/tintling";
}

class FaultSweep : public WholeAppJourney, public ::testing::WithParamInterface<std::tuple<Leg, Fault>> {
protected:
    /// Plays the leg on a new profile, with a fault at the load or asset of that number, if there is one.
    void Play(std::optional<std::size_t> faulty) {
        _driver.reset();
        for (const auto& entry : std::filesystem::directory_iterator(_dataFolder.Path())) remove_all(entry);
        _lines.clear();
        _asked.clear();
        _faulty = faulty;
        Launch();
        if (_leg != Leg::Title) Prepare();
        Arm();

        try {
            const bool isFinished = Attempt();
            if (!faulty) {
                EXPECT_TRUE(isFinished);
            } else if (!isFinished && _fault == Fault::FailedLoad) {
                EXPECT_TRUE(Attempt()) << "The second attempt came to nothing too";
            }
        } catch (const Drive::DriveError& error) {
            EXPECT_TRUE(HasEndedForWantOfATitle()) << error.what();
        }
        if (!faulty) return;
        EXPECT_GT(_asked.size(), *faulty) << "The fault was never met";
        _errors.clear();
    }

    /// The addresses that the last play asked for, by number.
    std::vector<std::string> _asked;

private:
    void Prepare() {
        App().Assets()._faults.isDamaged = [this](const std::string& address) {
            _partsOfTitle.insert(address);
            return false;
        };
        _driver->AwaitScene("Title");
        App().Assets()._faults = {};

        Profile().SaveCurrentPathway(_leg == Leg::Mixing ? CharacterType::Green : CharacterType::Red);
        if (_leg == Leg::Hues) Profile().SaveProgressReward(ProfileProgressRewards::Yellow);
        if (_leg == Leg::Offline) App().SetNetwork(Network::Offline);
        if (_leg == Leg::Hub) {
            const auto red = App().Assets().LoadNow<CharacterInfoData>("characters/red");
            red->SetProp(CharacterPropLocation::Head, "party-hat");
        }
        if (_leg != Leg::GrownUps && _leg != Leg::Hub) GetToHub();
    }

    void Arm() {
        if (_fault == Fault::FailedLoad) {
            App().Assets()._faults.failLoad = [this](const std::string& address) {
                _asked.push_back(address);
                return _asked.size() - 1 == _faulty;
            };
            return;
        }
        App().Assets()._faults.isDamaged = [this](const std::string& address) {
            if (address == FirstSceneName) return false;  // It is code alone.
            const std::size_t number = std::ranges::find(_asked, address) - _asked.begin();
            if (number == _asked.size()) _asked.push_back(address);
            // No button can lead back to a title that is damaged.
            return number == _faulty && !(_isReturning && _partsOfTitle.contains(address));
        };
    }

    /// When not even the title can be shown, the app ends with a sentence.
    bool HasEndedForWantOfATitle() const {
        if (!_faulty || !App().ExitCode() || Logged("Tintlings cannot start because") != 1) return false;
        return _leg == Leg::Title || (_fault == Fault::DamagedAsset && _partsOfTitle.contains(_asked.at(*_faulty)));
    }

    /// Plays the leg as far as it goes, and returns to the title. True when it reached its end.
    bool Attempt() {
        _isReturning = false;
        const bool isFinished = PlayLeg();
        _isReturning = true;
        ReturnToTitle();
        return isFinished;
    }

    bool PlayLeg() {
        switch (_leg) {
            case Leg::Title: return StartUp();
            case Leg::GrownUps: return VisitGrownUps();
            case Leg::Hub: return FinishPlace("thing-apple") && FollowSignpost();
            case Leg::Video: return FinishPlace("video-song-colours");
            case Leg::Offline: return OpenAlert();
            case Leg::Dressing: return FinishPlace("dressing-red", "Red");
            case Leg::Colouring: return FinishPlace("colouring-red");
            case Leg::Sorting: return FinishPlace("sorting-red");
            case Leg::Hues: return FinishPlace("hues-red");
            case Leg::Mixing: return FinishPlace("mixing-green");
            case Leg::Archive: return BrowseArchive();
        }
        return false;
    }

    bool StartUp() {
        _driver->AwaitScene("Title");
        _driver->Wait(2);
        return true;
    }

    bool VisitGrownUps() {
        PassGate();
        PlayOn();
        if (!_driver->InScene("GrownUps")) return false;
        for (const char* button : {"Button-HowToPlay", "Button-Close", "Button-Reset", "Button-No"}) Press(button);
        return true;
    }

    bool GetToHub() {
        if (_driver->InScene("Title")) {
            Press("Button-Play");
            PlayOn();
        }
        return HasControl();
    }

    bool FinishPlace(const std::string& record, const std::string& report = {}) {
        if (!GetToHub()) return false;
        if (_driver->Find(record)) Finish(record);
        return Profile().HasCompletedPathwayActivity(report.empty() ? record : report);
    }

    bool FollowSignpost() {
        if (_driver->InScene("Pathway-Red")) Finish("pathway-blue");
        return _driver->InScene("Pathway-Blue");
    }

    bool OpenAlert() {
        if (!GetToHub()) return false;
        _driver->Visit("video-song-colours");
        _driver->Await("the alert, or control", [&] { return _driver->InScene("OfflineAlerts") || HasControl(); });
        return _driver->InScene("OfflineAlerts");
    }

    /// Looks at every tab, and launches a game from the last.
    bool BrowseArchive() {
        if (!GetToHub()) return false;
        Press("Button-Archive");
        PlayOn();
        if (!_driver->InScene("ArchiveMenu")) return false;
        for (const auto tab : EnumValues<ArchiveMenu::ArchiveMenuState>()) {
            Press(fmt::format("Tab-{}", EnumName(tab)));
            _driver->Wait(0.6f);
        }
        if (!_driver->TakesTaps("Button-Launch")) return false;
        _driver->Tap("Button-Launch");
        _driver->Await("the game, or the archive again", [&] { return !_driver->IsLoading(); });
        return _driver->InScene("Game-ColourMixing");
    }

    const Leg _leg = std::get<Leg>(GetParam());
    const Fault _fault = std::get<Fault>(GetParam());
    std::optional<std::size_t> _faulty;
    std::set<std::string> _partsOfTitle;
    bool _isReturning = false;
};

TEST_P(FaultSweep, NeverCrashesOrStrandsTheChild) {
    Play(std::nullopt);
    const std::vector<std::string> addresses = _asked;
    int tried = 0;
    for (std::size_t number = 0; number < addresses.size(); ++number) {
        if (!IsSoaking() && !IsInShortSweep(addresses[number])) continue;
        std::cout << "Fault " << number << ": " << addresses[number] << std::endl;  // Still there after a crash.
        Play(number);
        ++tried;
    }
    std::cout << tried << " of " << addresses.size() << " faults tried\n";
}

/// The short sweep leaves out the legs that have no such fault of their own.
std::vector<Leg> LegsToSweep() {
    std::vector<Leg> legs = EnumValues<Leg>();
    if (!IsSoaking()) std::erase_if(legs, [](Leg leg) { return leg < Leg::Hub; });
    return legs;
}

INSTANTIATE_TEST_SUITE_P(
    Legs, FaultSweep, ::testing::Combine(::testing::ValuesIn(LegsToSweep()), ::testing::ValuesIn(EnumValues<Fault>())),
    [](const auto& test) {
        return fmt::format("{}_{}", EnumName(std::get<Leg>(test.param)), EnumName(std::get<Fault>(test.param)));
    });

using BackButton = WholeAppJourney;

TEST_F(BackButton, LeadsToTheTitleWhenTheHubWillNotLoad) {
    for (const std::string way : {"Button-Archive", "colouring-red", "sorting-red"}) {
        SCOPED_TRACE(way);
        StartOn(CharacterType::Red);
        if (way == "Button-Archive") {
            Press(way);
        } else {
            _driver->Open(way);
        }
        FailLoadsOf("Pathway-");
        ReturnToTitle();
        EXPECT_TRUE(TakeErrors("Pathway-Red") && TakeErrors("Failed to load addressable scene"));
    }
}

}  // namespace
}  // namespace Testing
