#pragma once

#include "app/content/Pathway/Data/PathwayData.h"
#include "app/content/Pathway/States/StateUserControl.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/Profile/ProfileData.h"
#include "app/core/SceneChannels.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Renderer.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/SoundLog.h"

namespace Testing {

using namespace TL;
using namespace TL::World;
using namespace TL::World::Pathway;

/// A journey on the pathways.
class HubJourney : public Journey {
protected:
    static ProfileData& Profile() { return App().Shared<ProfileData>(); }
    static PathwayData& Hub() { return App().Shared<PathwayData>(); }
    static float CharacterX() { return Hub().characterPosition().x; }

    /// From the title to the current pathway, as far as the start of its entry.
    void PressPlay() {
        _driver->AwaitObject("Button-Play");
        _driver->Tap("Button-Play");
        _driver->AwaitScene(fmt::format("Pathway-{}", EnumName(Profile().GetCurrentPathway())));
    }

    /// Starts the app, and plays until the child can walk on `pathway`.
    void StartOn(CharacterType pathway) {
        Start();
        Profile().SaveCurrentPathway(pathway);
        PressPlay();
        AwaitControl();
    }

    static bool HasControl() {
        return std::ranges::any_of(App().Scenes().FindAll<StateUserControl>(), &StateUserControl::IsWaitingForTap);
    }

    void AwaitControl() {
        _driver->Await(
            "control", [&] { return HasControl() && !_driver->IsLoading(); }, 30);
    }

    /// Waits for control, and checks that a tap on the path moves the character.
    void ExpectToWalk() {
        AwaitControl();
        const float before = CharacterX();
        _driver->Tap(before < 22 ? "0.9,0.9" : "0.1,0.9");
        _driver->Wait(0.5f);
        EXPECT_GT(std::abs(CharacterX() - before), 0.2f);
    }

    /// Comes back to the current pathway the way that a game does, without playing one.
    void ReturnFrom(ContentType game, bool withReward) {
        const std::string hub = fmt::format("Pathway-{}", EnumName(Profile().GetCurrentPathway()));
        App().Shared<ActivityData>().SetCurrentSceneInfo(game, "a game", {}, CharacterType::None);
        if (withReward) App().Shared<ProfileChannels>().releaseReward.Raise();
        App().Shared<SceneChannels>().sceneLoad.Raise(hub, true, false, true);
        _driver->AwaitScene(hub);
    }

    static void FailLoadsOf(std::string prefix) {
        App().Assets()._faults.failLoad = [prefix](const std::string& address) { return address.starts_with(prefix); };
    }

    /// The place for a record, hidden or not.
    ItemLocation& Place(const std::string& record) const {
        return *_driver->Find(record)->GetInChildren<ItemLocation>();
    }

    Color TintOf(const std::string& object) const {
        return _driver->Find(object + "/Tint")->Get<SpriteRenderer>()->_color;
    }
};

}  // namespace Testing
