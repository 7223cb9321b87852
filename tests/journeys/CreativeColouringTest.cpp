/*
 * Plays the colouring game inside the whole app with simulated fingers, then checks what is on the
 * page, what is heard and what is on disk. A test starts the app, prepares the profile, opens a
 * page, picks tools by tapping their buttons and paints at places given in world units. Colours
 * are read back either from the live canvas or from the saved artwork. Start must come first,
 * because the fixture's shortcuts reach into the running app, and the page must be open before
 * those that look up scene objects. A second Start within a test relaunches the app over the same
 * data folder, which is how lasting results are checked.
 */
#include "app/content/Game-CreativeColouring/CreativeColoringLogic.h"
#include "app/content/Game-CreativeColouring/UI/UIController.h"
#include "app/content/Pathway/Items/DisplayObjects/ItemDisplayBase.h"
#include "app/core/Data/Rewards/RewardData.h"
#include "app/core/Profile/ProfileChannels.h"
#include "characters/TintlingColours.h"
#include "core/General/LowerCase.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/input/PointerEvents.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/PlayCreativeColouring.h"
#include "tests/journeys/SoundLog.h"
#include "tests/journeys/WholeAppJourney.h"

namespace Testing {
namespace {

using namespace TL;
using namespace TL::World;
using namespace TL::World::CreativeColoring;

constexpr const char* SceneName = "Game-CreativeColouring";

// Places on Red's page, in the world.
constexpr Vec2 Sky{-60, 420}, Grass{-600, -300}, Tintling{120, -30}, Cloud{225, 385}, Treetop{-590, 90}, Sun{600, 410};

// The static shortcuts look their object up again at each call, so they stay right after a
// relaunch or a change of scene. A reference kept from an earlier call would not.
class ColouringJourney : public Journey {
protected:
    static ProfileData& Profile() { return App().Shared<ProfileData>(); }
    // Takes the first one found, so the colouring scene must already be loaded; with none found,
    // at(0) throws.
    static CreativeColoringLogic& Logic() { return *App().Scenes().FindAll<CreativeColoringLogic>().at(0); }
    static UIController& Menus() { return *App().Scenes().FindAll<UIController>().at(0); }

    // Counts from 1, so Meet(4) marks types 1 to 4 as visited and Meet(0) marks none. Visits add
    // up within a profile, so a later call with a smaller number takes nothing back.
    static void Meet(int pathways) {
        for (int i = 1; i <= pathways; ++i) Profile().SavePathwayVisited(CharacterType(i));
    }
    // Without this reward the page has no Button-Patterns, so a test that chooses a pattern calls
    // this before it opens the page.
    static void EarnPatterns() { Profile().SaveProgressReward(ProfileProgressRewards::Magenta); }

    void Open(const std::string& record = "colouring-red") {
        _driver->Open(record);
        AwaitPage();
    }
    // Waits for a control as well as for the scene, since a loaded scene does not yet mean that
    // the page can be used.
    void AwaitPage() {
        _driver->AwaitScene(SceneName);
        _driver->AwaitObject("Button-Eraser");
    }

    /// Taps each in turn, once it is there to be tapped.
    void Choose(const std::vector<const char*>& targets) {
        // There is no pause between the taps, just the wait for the next target to appear. The
        // single pause after the last one lets the menus settle.
        for (const char* target : targets) {
            _driver->AwaitObject(target);
            _driver->Tap(target);
        }
        _driver->Wait(0.7f);
    }
    void Touch(Vec2 place) { _driver->Tap(Drive::Driver::At(place)); }
    void Stroke(Vec2 from, Vec2 to) { _driver->Drag({Drive::Driver::At(from), Drive::Driver::At(to)}); }

    /// `picture` is the whole page, at any size.
    static Color At(const Bitmap& picture, Vec2 place) {
        // The page is centred on the world's origin and its rows count downwards, hence the
        // negative height. Sky {-60, 420} gives the fractions 0.461 and 0.090, which in a picture
        // of 768 by 512 is pixel 354, 46. The place must lie inside the page: x = 768 would
        // already give a column one past the last.
        const Vec2 pixel = (place / Vec2(1536, -1024) + 0.5f) * Vec2(picture.Size());
        return picture.Pixel(int(pixel.x), int(pixel.y));
    }
    // Reads the canvas as it is now, whereas reading Artwork() shows what was saved on leaving.
    static Color OnPage(Vec2 place) { return At(Logic().firstCanvas()->renderTexture()->ReadPixels(), place); }
    std::filesystem::path Artwork() const { return _dataFolder.Path() / "Artwork/Red-1.png"; }

    // Adds up three yes-or-no answers, so the result runs from 0 to 3 and anything above 1 means
    // that menus overlap.
    static int OpenMenus() {
        return Menus()._toolsMenu->IsShowing() + Menus()._colorMenu->IsShowing() + Menus()._patternMenu->IsShowing();
    }
};

TEST_F(ColouringJourney, FromTheTitleToAFinishedPageAPresentAndAColouredPlinth) {
    Start();
    Meet(4);
    EarnPatterns();
    // Counted before playing, so that the present at the end can be checked as exactly one more,
    // whatever was unlocked at the start.
    const std::size_t props = App().Shared<RewardData>().GetUnlockedRewards().size();
    Choose({"Button-Play"});
    _driver->Visit("Place-GameCreativeColouring");
    // Begins listening before the page is ready, so that no line asked for during the opening is
    // missed.
    const SoundLog sounds;
    AwaitPage();
    EXPECT_FALSE(_driver->TakesTaps("Button-Done"));
    _driver->Await(
        "the page's own line", [] { return SoundLog::IsPlaying("vo/colouring/page-red"); }, 10);

    // Runs from y = -30 up to y = 370, well out of the shape. The check at y = 300 lies on that
    // path, so white there means that the paint was held back.
    Stroke(Tintling, Tintling + Vec2(0, 400));
    EXPECT_EQ(OnPage(Tintling + Vec2(0, 330)), Color::White()) << "a stroke keeps to the shape that it began in";
    Choose({"Button-Magic"});
    // No colour has been chosen yet, so this fills with the page's own red, which the saved
    // artwork is checked for below.
    Touch(Tintling);
    Choose({"Button-Colours", "Blue"});
    Touch(Sky);
    Choose({"Button-Colours", "Green"});
    Touch(Grass);
    Touch(Cloud);
    Choose({"Button-Eraser"});
    // Rubs out a strip of 40 units across the middle of the green cloud. Later its centre must be
    // white while a spot 100 to the left is still green, which tells erasing a strip from clearing
    // the shape.
    Stroke(Cloud - Vec2(20, 0), Cloud + Vec2(20, 0));
    Choose({"Button-Patterns", "Stars/Slice"});
    Stroke(Treetop, Treetop + Vec2(60, 0));
    Choose({"Button-Colours", "Yellow", "Tool-FeltPen"});
    Stroke(Sun - Vec2(20, 0), Sun + Vec2(20, 0));
    // Exactly one request each: a choice that spoke twice would fail as surely as one that stayed
    // silent.
    for (const char* line : {"menu-magic", "colour-green", "pattern-stars", "tool-feltpen"}) {
        EXPECT_EQ(sounds.Requested(std::string("vo/colouring/") + line), 1) << line;
    }

    Choose({"Button-Done"});
    _driver->AwaitScene("RewardPopover");
    // The limit turns a popover that never closes into a failed check after about 40 seconds,
    // instead of an endless loop.
    for (int tap = 0; tap < 100 && _driver->InScene("RewardPopover"); ++tap) {
        _driver->Tap("0.5,0.55");
        _driver->Wait(0.4f);
    }
    EXPECT_FALSE(_driver->InScene("RewardPopover"));
    EXPECT_EQ(App().Shared<RewardData>().GetUnlockedRewards().size(), props + 1);
    EXPECT_TRUE(_driver->Find("Place-GameCreativeColouring")->GetInChildren<Pathway::ItemDisplayBase>()->isCompleted());

    const Bitmap artwork = Bitmap::Load(Artwork()).value();
    // Half of the page's 1536 by 1024 each way. At works in fractions of the picture, so the same
    // places serve for both sizes.
    EXPECT_EQ(artwork.Size(), Vec2i(768, 512));
    EXPECT_EQ(At(artwork, Tintling), TintlingColours::Red);
    // Far from the tap at Sky and four columns from the right edge, so blue here shows that the
    // fill spread across the whole width.
    EXPECT_EQ(At(artwork, {760, 100}), TintlingColours::Blue);
    EXPECT_EQ(At(artwork, {760, -500}), TintlingColours::Green);
    EXPECT_EQ(At(artwork, Sun), TintlingColours::Yellow);
    EXPECT_EQ(At(artwork, Cloud), Color::White());
    EXPECT_EQ(At(artwork, Cloud + Vec2(-100, -15)), TintlingColours::Green);
    // A pattern may show one of several colours at a given pixel, so the check is just that
    // something was painted.
    EXPECT_NE(At(artwork, Treetop), Color::White());
}

TEST_F(ColouringJourney, LeavingAnUntouchedPageReportsNothingEvenAfterEveryMenu) {
    Start();
    EarnPatterns();
    Open();
    Choose({"Tool-Crayon", "Button-Colours", "Blue", "Button-Patterns", "Hearts/Slice", "Button-Eraser"});
    // Starts at x = -830, outside the page's left edge at -768, and ends in the middle. A stroke
    // that begins off the page must not count as work on it, even though it crosses it.
    Stroke({-830, 0}, {0, 0});
    Choose({"Button-Magic", "Button-Colours"});
    Touch({700, 0});  // Beside the wheel, which closes it.
    // Above the page, whose top edge is at y = 512.
    Touch({0, 560});
    _driver->Wait(1);
    EXPECT_TRUE(Menus()._toolsMenu->IsShowing());
    // The earlier tap at {700, 0} was within the page and the fill tool was chosen, yet it had to
    // do no more than close the wheel. Had it filled anything, Done would take taps by now.
    EXPECT_FALSE(_driver->TakesTaps("Button-Done"));

    Choose({"Button-Brushes", "Button-Back"});
    _driver->AwaitScene("Title");
    // Four separate traces must be missing: the completed activity, the pending reward, the
    // artwork and the stored picture of the page.
    EXPECT_FALSE(Profile().HasCompletedPathwayActivity("colouring-red"));
    EXPECT_FALSE(Profile().hasPendingReward());
    EXPECT_FALSE(std::filesystem::exists(Artwork()));
    EXPECT_FALSE(std::filesystem::exists(_dataFolder.Path() / "Store/Red-1-0.png"));
}

TEST_F(ColouringJourney, AStrokeIsOnDiskAtOnceAndBackOnTheNextVisit) {
    Start();
    Open();
    Choose({"Tool-FeltPen"});
    Stroke(Grass, Grass + Vec2(100, 0));
    _driver->Wait(1.0f / 30);  // The picture is written while the next frame runs.
    EXPECT_TRUE(Bitmap::Load(_dataFolder.Path() / "Store/Red-1-0.png")) << "an app killed now would keep it";

    // With the page still in memory, it loads while the scene is being activated.
    Start();
    // Holding both assets until the end of the test keeps them in memory, which brings about the
    // quick load.
    const auto held = App().Assets().LoadNow<PageConfig>("page-red");
    const auto record = App().Assets().LoadNow<DataAsset>("colouring-red");
    Open();
    EXPECT_EQ(OnPage(Grass + Vec2(50, 0)), TintlingColours::Red);
    // A picture brought back from an earlier visit is not work done on this one, so there is
    // nothing to finish yet.
    EXPECT_FALSE(_driver->TakesTaps("Button-Done"));
    Touch(Sky);
    // White has a green of 1, so a value below 0.3 shows that a single tap left red paint, and
    // that a restored page can still be painted on.
    EXPECT_LT(OnPage(Sky).g, 0.3f);
}

TEST_F(ColouringJourney, OnceSavingHasBegunNothingStopsOrRepeatsIt) {
    Start();
    Open();
    int reports = 0;
    // Counts the reports themselves, because the profile would look the same after one report or
    // two.
    Listen(Logic().GetObject(), App().Shared<ProfileChannels>().activityCompleted, *this, [&] { ++reports; });
    Choose({"Button-Magic"});
    Touch(Sky);
    // Back is pressed while the fill is still spreading, and a tool in the very next frame.
    _driver->Down(1, "Tool-Crayon");
    _driver->Tap("Button-Back");
    // The crayon was pressed before Back but is released after it, so its choice arrives when
    // leaving has already begun.
    _driver->Up(1);
    _driver->Tap("Button-Eraser");
    EXPECT_TRUE(_driver->InState("State-Save"));
    // A second Back during the save must not start another, which the count of reports below would
    // show.
    _driver->Tap("Button-Back");

    _driver->AwaitScene("Title");
    EXPECT_EQ(reports, 1);
    // Far from the tap, so red here means that the fill ran to its end before the artwork was
    // written.
    EXPECT_EQ(At(Bitmap::Load(Artwork()).value(), {760, 100}), TintlingColours::Red);
}

TEST_F(ColouringJourney, LeavingInTheFirstStrokeKeepsItAndIsPraisedOverTheInstructions) {
    Start();
    Open();
    // Tapped directly, because Choose would add its pause and the tap would no longer be an early
    // one.
    _driver->Tap("Tool-FeltPen");
    _driver->Await(
        "the instructions, which so early a tap must not cancel",
        [] { return SoundLog::IsPlaying("vo/colouring/instructions"); }, 3);
    // This finger is never lifted. The stroke is still open when a second finger presses Back, and
    // it has to be finished by leaving.
    _driver->Down(0, Drive::Driver::At(Grass));
    _driver->Move(0, Drive::Driver::At(Grass + Vec2(100, 0)));
    _driver->Down(1, "Button-Back");
    _driver->Up(1);
    _driver->Wait(0.3f);
    EXPECT_TRUE(SoundLog::IsPlaying("vo/colouring/feedback"));

    _driver->AwaitScene("Title");
    EXPECT_EQ(At(Bitmap::Load(Artwork()).value(), Grass + Vec2(50, 0)), TintlingColours::Red);
}

TEST_F(ColouringJourney, AnArtworkThatCannotBeWrittenIsLoggedAndTheChildStillReturns) {
    Start();
    // Writing a file below the name with .tmp makes that name a folder, so the artwork's temporary
    // file cannot be created there.
    ASSERT_EQ(WriteFile(Artwork().string() + ".tmp/in-the-way", "kept"), WriteResult::Done);
    Open();
    PlayCreativeColouring(*_driver);
    _driver->AwaitScene("Title");
    EXPECT_TRUE(TakeErrors("The artwork could not be written"));
    EXPECT_EQ(Logged("Artwork Saved to"), 0);
}

TEST_F(ColouringJourney, WhatStandsWhereTheArtworkGoesIsKeptAsideAndTheArtworkSaved) {
    const std::filesystem::path folder = _dataFolder.Path() / "Artwork";
    // In the first round a folder stands where the picture should go; in the second, a file stands
    // where the folder should go. Either is moved to the same name with .corrupt added, its
    // content unchanged.
    for (const auto& [inTheWay, keptAs] :
         {std::pair(folder / "Red-1.png/earlier", folder / "Red-1.png.corrupt/earlier"),
          {folder, _dataFolder.Path() / "Artwork.corrupt"}}) {
        SCOPED_TRACE(inTheWay);
        Start();
        // Clears what the round before left behind. In the second round the folder's name must be
        // free, or the file could not take it.
        std::filesystem::remove_all(folder);
        ASSERT_EQ(WriteFile(inTheWay, "kept"), WriteResult::Done);
        Open();
        PlayCreativeColouring(*_driver);
        _driver->AwaitScene("Title");
        EXPECT_TRUE(Bitmap::Load(Artwork()));
        EXPECT_EQ(ReadFile(keptAs), "kept");
    }
}

TEST_F(ColouringJourney, TheFallbackPageSavesLikeAnyOther) {
    // Three ways to end up on the fallback page: the record fails, the record loads but its page
    // fails, or the scene is raised with no record opened.
    for (const std::string failing : {"colouring-blue", "page-blue", ""}) {
        SCOPED_TRACE(failing);
        Start();
        std::filesystem::remove(Artwork());
        App().Assets()._faults.failLoad = [&](const std::string& address) { return address == failing; };
        if (failing.empty()) {
            _driver->Wait(1);
            App().Shared<SceneChannels>().sceneLoad.Raise(SceneName, true, false, true);
        } else {
            _driver->Open("colouring-blue");
        }
        AwaitPage();
        PlayCreativeColouring(*_driver);
        _driver->AwaitScene("Title");
        EXPECT_TRUE(std::filesystem::exists(Artwork()));
        // The fallback is Red's page, so the activity is completed under Red's name although Blue
        // was asked for.
        EXPECT_TRUE(Profile().HasCompletedPathwayActivity("colouring-red"));
        // The error must appear in the rounds where a load fails and must be absent in the one
        // where none does.
        EXPECT_EQ(TakeErrors("[StateLoad] Game Config failed to load!"), !failing.empty());
        TakeErrors("-blue");
    }
}

TEST_F(ColouringJourney, WithNoPageAtAllTheChildIsTakenBack) {
    Start();
    // Fails each page, the fallback included, so nothing is left to show.
    App().Assets()._faults.failLoad = [](const std::string& address) { return address.starts_with("page-"); };
    _driver->Open("colouring-blue");
    _driver->AwaitLog("Debug Page Config failed to load!");
    _driver->AwaitScene("Title");
    _driver->AwaitObject("Button-Play");
    TakeErrors("failed to load!");
    TakeErrors("page-");
}

TEST_F(ColouringJourney, TheWheelOffersTheColoursMetAndEachCanBeChosen) {
    _options.size = {1024, 768};
    Start();
    // Each pair is the number of characters met and the number of colours offered. With none met
    // the wheel offers 13; otherwise it offers as many as were met. The numbers must rise, since
    // visits add up from round to round.
    for (const auto& [met, offered] : {std::pair(0, 13), {1, 1}, {4, 4}, {14, 14}, {20, 20}}) {
        SCOPED_TRACE(met);
        Meet(met);
        Open();
        EXPECT_FALSE(_driver->Find("Button-Patterns"));
        Choose({"Button-Colours"});
        const auto segments = Menus()._colorMenu->_stateMachine->CurrentState()->Get<UIColorWheelGroup>()->segments();
        ASSERT_EQ(int(segments.size()), offered);
        for (int i = 0; i < offered; ++i) {
            // Segments follow the order of the characters from 1: segment 0 is type 1, and with 4
            // offered the last one is type 4.
            EXPECT_EQ(segments[i]->Name(), EnumName(CharacterType(i + 1)));
            EXPECT_EQ(segments[i]->isSelected(), i == 0);
            const Vec2 middle = Camera::Main()->WorldToScreen(segments[i]->GetObject().WorldPosition());
            // Asks what a finger at the segment's middle would hit, so a neighbour or another
            // control lying over it would fail here.
            EXPECT_EQ(App().Pointers().HandlerAt(middle), &segments[i]->GetObject());
        }
        _driver->Tap(segments.back()->GetObject().Path());
        EXPECT_EQ(Logic().lineConfig()->pointColor->GetColor(),
                  TintlingColours::CharacterTypeToColor(CharacterType(offered)));
        Choose({"Button-Back"});
        _driver->AwaitScene("Title");
    }
}

TEST_F(ColouringJourney, EachChoiceLeadsToItsToolAndState) {
    Start();
    EarnPatterns();
    Open();
    // The steps run on from one another, so each row also tests what the row before left chosen. A
    // colour picked after glitter or fill keeps that tool, but one picked after the eraser goes to
    // the paintbrush.
    const std::tuple<std::vector<const char*>, const char*, const char*> steps[] = {
        {{"Tool-Glitter", "Button-Colours", "Blue"}, "GlitterBrush", "State-Draw"},
        {{"Button-Magic", "Button-Colours", "Green"}, "Fill", "State-Fill"},
        {{"Button-Eraser"}, "Eraser", "State-Draw"},
        {{"Button-Colours", "Red"}, "PaintBrush", "State-Draw"},
        {{"Button-Colours", "Button-Patterns", "Waves/Slice"}, "PatternBrush", "State-Draw"},
        {{"Button-Patterns", "Button-Patterns", "Tool-Spray"}, "SprayBrush", "State-Draw"},
    };
    for (const auto& [taps, brush, state] : steps) {
        Choose(taps);
        EXPECT_EQ(Logic().lineConfig()->brush->name, brush);
        EXPECT_TRUE(_driver->InState(state)) << brush;
        for (const auto& tool : Menus()._toolsMenu->_tools) {
            // The chosen tool is drawn out by 100 and the others rest at 0. When no tool carries
            // the brush in use, all of them must be at rest.
            EXPECT_EQ(tool->_transformInner->_position.x, tool->info().brushConfig()->name == brush ? -100 : 0)
                << brush;
        }
    }

    // The slices' rectangles overlap; a tap near one's edge must not go to its neighbour.
    Choose({"Button-Patterns"});
    Object& spots = *_driver->Find("Spots");
    // Given in the slice's own space, so the spot stays near its edge wherever the wheel is
    // placed.
    Touch(spots.ToWorld({60, 170}));
    EXPECT_EQ(Logic().lineConfig()->texture, spots.Get<UIPatternWheelButton>()->texture());
}

TEST_F(ColouringJourney, QuickTapsLeaveOneMenuOpenAndOnlyThatOneOffersHelp) {
    Start();
    EarnPatterns();
    Open();
    for (const auto& [first, second, help] : {std::tuple("Button-Colours", "Button-Patterns", "patterns"),
                                              {"Button-Brushes", "Button-Colours", "colours"},
                                              {"Button-Patterns", "Button-Eraser", "brushes"}}) {
        // A new log for each round, so that the counts start from nothing.
        const SoundLog sounds;
        _driver->Tap(first);
        // Follows at once, while the first menu is still opening. The wait of 4 seconds then
        // leaves time for a help line, and for a wrong second one.
        _driver->Tap(second);
        _driver->Wait(4);
        EXPECT_EQ(OpenMenus(), 1) << help;
        // Counts help lines of any menu by the beginning they share. Together with the next check,
        // it proves that the one line heard belongs to the menu left open.
        EXPECT_EQ(sounds.Requested("vo/colouring/help-"), 1);
        EXPECT_EQ(sounds.Requested(std::string("vo/colouring/help-") + help), 1);
    }
}

TEST_F(ColouringJourney, ColoursAndBackToBrushesInOneFrameLeaveTheBrushesOpen) {
    Start();
    Open();
    // The brushes' hide is still pending when they are asked to show again.
    _driver->Down(0, "Button-Colours");
    _driver->Down(1, "Button-Brushes");
    // Both releases are queued before another frame runs, so the two buttons act in the same
    // frame.
    App().GetInput().QueueRelease(0);
    App().GetInput().QueueRelease(1);
    _driver->Wait(1);
    EXPECT_TRUE(Menus()._toolsMenu->IsShowing());
    EXPECT_EQ(OpenMenus(), 1);
}

TEST_F(ColouringJourney, NoControlLiesOverThePageOnAnyScreen) {
    // Screens of 16:9, 4:3 and 20:9. The size is read at launch, so each needs its own Start.
    for (const Vec2i size : {Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(1600, 720)}) {
        _options.size = size;
        Start();
        EarnPatterns();
        Open();
        // Done takes no taps on an untouched page, so the page is painted on first to have that
        // button present as well.
        Touch(Sky);
        _driver->Wait(0.5f);
        const Rect page = Logic().firstCanvas()->Area(), view = Camera::MainView();
        EXPECT_TRUE(view.Contains(page.min) && view.Contains(page.max));
        // On a screen 720 high the page must be taller than about 461 pixels, so controls cannot
        // be kept clear by shrinking it.
        EXPECT_GT(page.Size().y / view.Size().y, 0.64f);
        int controls = 0;
        for (const Image* image : App().Scenes().FindScene(SceneName)->Root().GetAllInChildren<Image>()) {
            if (!image->_raycastTarget || !image->IsActiveAndEnabled()) continue;
            const Rect control = image->GetObject().LocalRect().Transformed(image->GetObject().WorldMatrix());
            EXPECT_FALSE(control.Intersects(page)) << image->Name() << " at " << size.x;
            // Just the centre has to be in view, so a control may hang over the screen's edge.
            EXPECT_TRUE(view.Contains(control.Centre())) << image->Name() << " at " << size.x;
            ++controls;
        }
        // Keeps the loop from passing because it found few controls or none.
        EXPECT_EQ(controls, 13);
    }
}

TEST_F(ColouringJourney, EveryPageHasItsColourItsLineAndItsPictures) {
    Start();
    for (const CharacterType colour : EnumValues<CharacterType>()) {
        if (colour == CharacterType::None) continue;
        const std::string name = LowerCase(EnumName(colour));
        const auto record = App().Assets().LoadNow<DataConfigGameCreativeColouring>("colouring-" + name);
        const auto page = App().Assets().LoadNow<PageConfig>(record->config().Address());
        EXPECT_EQ(page->characterType(), colour);
        // The size that At assumes when it turns places into pixels.
        EXPECT_EQ(page->canvases().at(0)._outlineSprite->_bounds.Size(), Vec2(1536, 1024)) << name;
        EXPECT_TRUE(App().Assets().Contains(page->introVO().Address())) << name;
        EXPECT_TRUE(App().Assets().Contains("vo/colouring/colour-" + name)) << name;
    }
}

TEST_F(ColouringJourney, AMonkeyNeverOpensTwoMenusAndCanStillFinish) {
    Start();
    Meet(20);
    EarnPatterns();
    Open();
    // It would soon leave, so the ways out are kept shut meanwhile.
    const Ref<GeneralUIButton> ways[] = {_driver->Find("Button-Back")->Get<GeneralUIButton>(), Menus()._continueButton};
    // The ways out are shut again at each call, in case play has opened them meanwhile.
    _driver->Monkey(IsSoaking() ? 600 : 30, [&] {
        for (const auto& way : ways) way->Disable();
        // Inside a lambda this returns from that call alone, so the monkey goes on after a
        // failure.
        ASSERT_LE(OpenMenus(), 1);
    });
    for (const auto& way : ways) way->Enable();

    Choose({"Button-Brushes", "Tool-Paintbrush"});
    PlayCreativeColouring(*_driver);
    EXPECT_TRUE(Bitmap::Load(Artwork()));
    // Strokes borrow their points from a shared pool, and after so many of them none may still be
    // held.
    EXPECT_EQ(App().Shared<Tools::PaintingPointPool>().NodesInUse(), 0u);
}

}  // namespace

}  // namespace Testing
