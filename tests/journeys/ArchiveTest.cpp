/*
 * Drives the whole app through its archive menu: opening tabs, choosing items, launching games and
 * videos, and coming back. The tests tap named objects through the driver, then compare the open
 * tab's controllers, the pixels on the screen, the sound log and the saved profile with what the
 * choice should have led to. A typical path starts the app on a pathway, enters the archive,
 * presses a tab and then an item, and reads the result through Selected, HasBadge, Artwork or
 * Player. Later tests make loads fail or finish late and edit saved files, to pin down what the
 * menu falls back to.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "app/content/ArchiveMenu/States/ArchiveStateCreatives.h"
#include "app/content/ArchiveMenu/States/ArchiveStateGames.h"
#include "app/content/ArchiveMenu/States/ArchiveStateVideo.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueFile.h"
#include "painting/Drawing/PaintingCanvasController.h"
#include "tests/journeys/HubJourney.h"
#include "tests/journeys/PlayColourMixing.h"
#include "tests/journeys/PlayCreativeColouring.h"
#include "tests/journeys/PlayOrderOfTheHues.h"
#include "tests/journeys/PlaySortingExpress.h"

namespace Testing {
namespace {

using namespace TL::World::ArchiveMenu;
using Video::VideoState;

class Archive : public HubJourney {
protected:
    // Waits for the object to exist before the tap, and afterwards gives the row time to come to
    // rest, since Selected depends on the scale and position of the buttons.
    void Press(const std::string& button) {
        _driver->AwaitObject(button);
        _driver->Tap(button);
        _driver->Wait(0.6f);
    }

    void Enter() {
        Press("Button-Archive");
        _driver->AwaitScene("ArchiveMenu");
        _driver->Wait(0.6f);
    }

    void StartInArchive() {
        StartOn(CharacterType::Red);
        Enter();
    }

    template <class State = ArchiveStateBase>
    static State& Tab() {
        // The search can return tabs that are not showing, so the active one is picked out. With
        // the default type this finds whichever tab is open; with a derived type it also demands
        // that the open tab is of that type, and throws otherwise.
        const auto tabs = App().Scenes().FindAll<State>();
        const auto current = std::ranges::find_if(tabs, &State::IsActiveAndEnabled);
        if (current == tabs.end()) throw Drive::DriveError("no such tab is open");
        return **current;
    }

    static ArchiveArtworkController& Artwork() { return *Tab<ArchiveStateCreatives>()._artworkController; }
    static Video::VideoController& Player() { return Tab<ArchiveStateVideo>()._videoController->controller(); }

    /// The record of the item that is enlarged in the middle of the row.
    static std::string Selected() {
        // Addresses are joined rather than returned at the first match, so two enlarged items give
        // a string that equals no single record, and none gives an empty one. An item enlarged
        // away from the middle gets a suffix, which fails the comparison too.
        std::string selected;
        for (const auto& button : Tab()._menuButtons) {
            if (button->_innerTransform->_scale.x < 1.2f) continue;
            selected += button->assetReference().Address();
            if (std::abs(button->GetObject().WorldPosition().x) > 0.02f) selected += " off centre";
        }
        return selected;
    }

    bool HasBadge(const std::string& record) const { return _driver->Find("Item-" + record + "/Face/Badge"); }

    void AwaitVideo(VideoState state) {
        _driver->Await("the video", [&] { return Player().state() == state; });
    }
};

TEST_F(Archive, ListsEveryRecordOnceWithItsOwnPictureAndCanScrollToTheLast) {
    StartInArchive();
    // A multiset keeps duplicates, so a record listed in two tabs makes the final comparison with
    // the shipped ones fail, where a set would hide it.
    std::multiset<std::string> listed;
    std::set<std::string> pictures;
    for (const ArchiveMenuState tab : EnumValues<ArchiveMenuState>()) {
        Press(fmt::format("Tab-{}", EnumName(tab)));
        ASSERT_EQ(Tab()._stateID, tab);
        const auto& buttons = Tab()._menuButtons;
        ASSERT_FALSE(buttons.empty());
        EXPECT_EQ(Selected(), buttons.front()->assetReference().Address());
        for (const auto& button : buttons) {
            listed.insert(button->assetReference().Address());
            ASSERT_TRUE(button->thumbnailSprite());
            EXPECT_TRUE(pictures.insert(button->thumbnailSprite()->_address).second);
        }

        // The drags run from right to left along the row to bring the last button within reach, as
        // the press below is a real tap on the screen.
        for (int swipe = 0; swipe < 6; ++swipe) _driver->Drag({"0.8,0.84", "0.2,0.84"});
        Press(buttons.back()->Name());
        EXPECT_EQ(Selected(), buttons.back()->assetReference().Address());

        // A game's row shows small copies, and its tile the whole picture.
        if (const auto* games = dynamic_cast<ArchiveStateGames*>(&Tab())) {
            const SpritePtr icon = buttons.back()->thumbnailSprite();
            ASSERT_TRUE(icon->_address.ends_with("/small")) << icon->_address;
            const Image& tile = *games->_gameController->_gameThumbnail;
            // The small icon may stand in the tile until the full sprite arrives, so the wait ends
            // only once the sprite is a different one. The full texture must measure three times
            // the icon each way.
            _driver->Await("the whole picture", [&] { return tile._sprite && tile._sprite != icon; });
            EXPECT_EQ(tile._sprite->_address + "/small", icon->_address);
            EXPECT_EQ(tile._sprite->_texture->Size(), icon->_texture->Size() * 3);
        }
    }

    std::multiset<std::string> shipped;
    for (const std::string& address : App().Assets().List("records")) {
        // These two addresses share the "mixing-" prefix with the game's records but are not
        // expected in the archive. The prefixes exclude each other, so an address is inserted at
        // most once.
        if (address == "mixing-colours" || address == "mixing-matrix") continue;
        for (const char* kind : {"video-", "colouring-", "hues-", "sorting-", "mixing-"}) {
            if (address.starts_with(kind)) shipped.insert(address);
        }
    }
    EXPECT_EQ(listed, shipped);
}

TEST_F(Archive, EachGameIsLaunchedWithItsItemAndReturnsToItWithABadge) {
    struct Game {
        std::string tab, record, scene;
        void (*play)(Drive::Driver&);
    };
    const Game games[] = {
        {"StateGameOrderOfHues", "hues-blue", "Game-OrderOfTheHues", PlayOrderOfTheHues},
        {"StateGameSortingExpress", "sorting-blue", "Game-SortingExpress", PlaySortingExpress},
        {"StateGameColourMixing", "mixing-orange", "Game-ColourMixing", PlayColourMixing},
    };
    StartOn(CharacterType::Blue);
    Enter();
    for (const Game& game : games) {
        Press("Tab-" + game.tab);
        Press("Item-" + game.record);
        // Checked before the launch so that the badge found afterwards can only come from this
        // round of play.
        EXPECT_FALSE(HasBadge(game.record));
        Press("Button-Launch");
        _driver->AwaitScene(game.scene);
        game.play(*_driver);
        _driver->AwaitScene("ArchiveMenu");
        _driver->Wait(0.6f);
        EXPECT_EQ(Selected(), game.record);
        EXPECT_TRUE(HasBadge(game.record));
        EXPECT_TRUE(SoundLog::IsPlaying("music/archive"));
    }
    Press("Button-Back");
    _driver->AwaitScene("Pathway-Blue");
    ExpectToWalk();
}

TEST_F(Archive, ShowsThePaintingUnderItsOutlineAndADamagedOneNotAtAll) {
    StartInArchive();
    Press("Tab-StateCreative");
    Press("Item-colouring-blue");
    const auto colouredPixels = [] {
        const Bitmap tile = App().GetGraphics().Screenshot().Cropped({340, 50}, {600, 340});
        int count = 0;
        for (int y = 0; y < tile.Size().y; ++y) {
            for (int x = 0; x < tile.Size().x; ++x) {
                const Color pixel = tile.Pixel(x, y);
                // Adds 1 for a pixel whose strongest and weakest channels differ by more than
                // 0.25. Black, white and grey have a difference near 0 and do not count, so the
                // outline and the blank page leave the total at 0, while a painted pixel such as
                // (0, 0, 1) adds 1.
                count += std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 0.25f;
            }
        }
        return count;
    };
    EXPECT_EQ(colouredPixels(), 0);

    Press("Button-Launch");
    PlayCreativeColouring(*_driver);
    _driver->AwaitScene("ArchiveMenu");
    _driver->Wait(0.6f);
    EXPECT_EQ(Selected(), "colouring-blue");
    EXPECT_TRUE(HasBadge("colouring-blue"));
    EXPECT_GT(colouredPixels(), 500);

    // Held weakly so that the test does not keep the texture alive itself. Once another item is
    // chosen the last owner must have let go, or paintings would pile up in memory while browsing.
    const std::weak_ptr<Texture> painting = Artwork()._artwork->_sprite->_texture;
    Press("Item-colouring-red");
    EXPECT_TRUE(painting.expired());

    const auto file = CreativeColoring::PageConfig::SaveLocation(CharacterType::Blue, 1);
    // One pixel wider than the largest picture allowed. This file is a well-formed PNG, so it is
    // its size that must get it turned down, whereas the first case breaks the data by keeping
    // only 100 bytes.
    const Vec2i tooLarge = Kelvara::Games::Painting::PaintingCanvasController::LargestPicture + Vec2i(1, 0);
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut short", [&] { std::filesystem::resize_file(file, 100); }},
        {"larger than any page",
         [&] {
             ASSERT_EQ(WriteFile(file, Bitmap(tooLarge, {0, 0, 1, 1}).EncodePng()), WriteResult::Done);
         }},
    };
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        make();
        Press("Item-colouring-blue");
        EXPECT_EQ(colouredPixels(), 0);
        EXPECT_EQ(Artwork()._artworkOutline->_sprite->_address, "pages/blue/outline");
        EXPECT_TRUE(_driver->TakesTaps("Button-Launch"));
        // Moving to another item makes the next round load the painting anew, after its file has
        // been damaged in the other way.
        Press("Item-colouring-red");
    }
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt")) << "the damaged ones are kept aside";
    // The first damaged file already holds the plain ".corrupt" name, so the second must take a
    // numbered one instead of overwriting it.
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt.2"));
}

TEST_F(Archive, AVideoWaitsForPlayAndIsMarkedOnlyWhenWatchedToItsEnd) {
    StartInArchive();
    Press("Tab-StateSongs");
    AwaitVideo(VideoState::Prepared);
    Press("Button-VideoPlay");
    EXPECT_TRUE(Player().isPlaying());
    EXPECT_FALSE(SoundLog::IsPlaying("music/"));

    // Chosen while the first song is still playing: the new video must load but not start, and the
    // archive's music must come back.
    Press("Item-video-song-mixing");
    _driver->Wait(1);
    EXPECT_EQ(Player().state(), VideoState::Prepared);
    EXPECT_TRUE(SoundLog::IsPlaying("music/archive"));

    Press("Button-VideoPlay");
    Press("Button-FullScreen");
    // Jumps to 95 percent, so the video still runs through its real ending without the test
    // sitting through all of it. The tabs are then changed and changed back before the badges are
    // read.
    Player().Scrub(0.95f);
    AwaitVideo(VideoState::Complete);
    Press("Button-SmallScreen");
    Press("Tab-StateMakes");
    Press("Tab-StateSongs");
    EXPECT_TRUE(HasBadge("video-song-mixing"));
    EXPECT_FALSE(HasBadge("video-song-colours"));
}

TEST_F(Archive, RemembersItsPlaceAfterARestartButNotAfterAReset) {
    StartInArchive();
    Press("Tab-StateGameOrderOfHues");
    Press("Item-hues-yellow");
    // Starting again without pressing Back means the place must have been saved when the item was
    // chosen, not when the archive was left.
    StartInArchive();
    EXPECT_EQ(Selected(), "hues-yellow");

    Press("Button-Back");
    _driver->AwaitScene("Pathway-Red");
    Profile().Clear();
    StartInArchive();
    EXPECT_EQ(Selected(), "video-story-rainbow");
}

TEST_F(Archive, AnUnknownSavedTabOrItemOpensTheFirst) {
    // Saved tab, saved item and the item expected. An unknown name or a number for the tab leads
    // to the first item of all; a good tab with an item from another tab, or with a number, keeps
    // the tab and opens its first item, "colouring-red".
    const std::tuple<nlohmann::json, nlohmann::json, std::string> cases[] = {
        {"StateJuggling", "hues-blue", "video-story-rainbow"},
        {99, nullptr, "video-story-rainbow"},
        {"StateCreative", "hues-blue", "colouring-red"},
        {"StateCreative", 7, "colouring-red"},
    };
    for (const auto& [tab, item, expected] : cases) {
        // Ends the running app before its profile is edited on disk, so that StartInArchive reads
        // the edited values in a fresh run.
        _driver.reset();
        KeyValueFile file(_dataFolder.Path() / ProfileData::PROFILE_NAME);
        ASSERT_EQ(file.Save("default-archive-data-state", tab), WriteResult::Done);
        ASSERT_EQ(file.Save("default-archive-data-lastid", item), WriteResult::Done);
        StartInArchive();
        EXPECT_EQ(Selected(), expected);
    }
}

TEST_F(Archive, ALoadThatEndsAfterAnotherChoiceOpensNothing) {
    StartInArchive();
    const int opened = Logged("[ArchiveVideoController] Play: ");
    // Within one frame, so the songs' record is still on its way when their tab is left.
    App().Shared<ArchiveMenuData>().UE_ChangeState("StateSongs");
    // No frame passes between the two changes. When the songs' record arrives, its tab is closed,
    // and the count of "Play" lines must stay as it was.
    App().Shared<ArchiveMenuData>().UE_ChangeState("StateCreative");
    _driver->Wait(1);
    EXPECT_EQ(Logged("[ArchiveVideoController] Play: "), opened);

    // Both records are in memory, so the first item's page is on its way when the second is chosen, and the second's
    // page, also in memory, overtakes it.
    const auto first = App().Assets().LoadNow<DataAsset>("colouring-blue");
    // These variables look unused, but holding them keeps the assets in memory until the test
    // ends. Without them the second page could arrive after the first, and the test would no
    // longer exercise the overtaking.
    const auto record = App().Assets().LoadNow<DataAsset>("colouring-yellow");
    const auto page = App().Assets().LoadNow<DataAsset>("page-yellow");
    Tab()._menuButtons[1]->OnPointerClick({});
    Tab()._menuButtons[2]->OnPointerClick({});
    _driver->Wait(1);
    EXPECT_EQ(Artwork()._artworkOutline->_sprite->_address, "pages/yellow/outline");
}

TEST_F(Archive, AFailedLoadLeavesTheIconAndEveryWayOn) {
    StartInArchive();
    Press("Tab-StateCreative");
    // Two links of the same chain break in turn: first the record itself, then the page that a
    // record names. Both must leave the item's thumbnail fully opaque in place of the artwork.
    for (const auto& [address, item] : {std::pair{"colouring-blue", "colouring-blue"}, {"page-red", "colouring-red"}}) {
        FailLoadsOf(address);
        Press(fmt::format("Item-{}", item));
        EXPECT_TRUE(TakeErrors("[ArchiveStateVideo] Config failed to load"));
        EXPECT_EQ(Artwork()._artworkThumb->_sprite->_address, fmt::format("thumbnails/{}", item));
        EXPECT_EQ(Artwork()._artworkThumb->_color.a, 1);
        TakeErrors(address);
    }

    // When the next scene cannot load, the player must land in the archive again, with the buttons
    // still working: Back is tried after Launch has failed.
    for (const auto& [button, scene] : {std::pair{"Button-Launch", "Game-"}, {"Button-Back", "Pathway-"}}) {
        FailLoadsOf(scene);
        Press(button);
        _driver->AwaitScene("ArchiveMenu");
        EXPECT_TRUE(TakeErrors(scene));
        TakeErrors("Failed to load addressable scene");
    }

    // Regional ids that differ send even a shipped video to the host.
    const auto video = App().Assets().LoadNow<DataConfigVideo>("video-song-colours");
    video->_videoIdUK = "no number";
    Press("Tab-StateSongs");
    EXPECT_TRUE(TakeErrors("not a number"));
    EXPECT_FALSE(_driver->Find("Display/Loading"));
    // The failed video must not block the tab, so another song is chosen and played.
    Press("Item-video-song-mixing");
    Press("Button-VideoPlay");
    AwaitVideo(VideoState::Playing);

    App().Assets()._faults = {};
    Press("Button-Back");
    _driver->AwaitScene("Pathway-Red");
    ExpectToWalk();
    EXPECT_FALSE(SoundLog::IsPlaying("music/archive"));
}

TEST_F(Archive, ATileLoadsAThumbnailByReferenceAndClearsItWhenThatFails) {
    StartInArchive();
    Press("Tab-StateGameColourMixing");
    ArchiveGameController& tile = *Tab<ArchiveStateGames>()._gameController;
    tile.SetThumbnail(AssetReference("thumbnails/hues-red"));
    _driver->Await("the thumbnail", [&] {
        return tile._gameThumbnail->_sprite && tile._gameThumbnail->_sprite->_address == "thumbnails/hues-red";
    });

    FailLoadsOf("thumbnails/");
    // The first thumbnail is already showing here, so the empty sprite below proves that a failed
    // load clears the old picture instead of leaving it under the wrong item.
    tile.SetThumbnail(AssetReference("thumbnails/hues-blue"));
    _driver->AwaitLog("[ArchiveVideoController] Thumbnail has failed to load!");
    EXPECT_FALSE(tile._gameThumbnail->_sprite);
    // The first letter is left off so that both "Thumbnail" in the message and "thumbnails/" in
    // the address match.
    TakeErrors("humbnail");
}

}  // namespace
}  // namespace Testing
