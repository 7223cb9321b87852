/*
 * Drives the audio manager through its bus and checks which sounds play, when callbacks run and
 * what is remembered. Requests go in through the Dispatch calls or the Play helper, frames are run
 * to let time pass, and the outcome is read from the notes, the channels and the sound log. The
 * largest test is a table of requests, run both directly and from inside a completion callback.
 * The others cover chained lines, delays and pausing, the choice among clips, cross-fades and the
 * on and off switches.
 */
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/KeyValueFile.h"
#include "tests/core/AudioManager/AudioTest.h"

namespace Testing {
namespace {

using AudioManagerTest = AudioTest;

struct CallbackCase {
    const char* name;
    /// Already playing when the request is made.
    std::string before;
    std::string request;
    /// Done a moment after the request.
    std::function<void(AudioBus&)> then;
    /// The request's callbacks in order; a start names what its channel was playing.
    Texts expected;
    // Part of an error that the request must log; with an empty text the row makes no check of its
    // own for errors.
    std::string error;
};

TEST_F(AudioManagerTest, CallsBackAsPromisedAlsoForRequestsMadeInsideACallback) {
    const std::string line = Line;
    const std::string started = "start " + line;
    const std::vector<CallbackCase> cases = {
        {"no reference", "", "", {}, {"complete"}},
        {"no such configuration", "", "vo/typo", {}, {"complete"}, "vo/typo"},
        {"no clip entry", "", "empty", {}, {"complete"}},
        {"missing clip", "", "missing", {}, {"start missing", "complete"}, "sfx/gone.opus"},
        {"damaged clip", "", "damaged", {}, {"start damaged", "complete"}, "is not an Opus sound"},
        {"line not in the table", "", "untranslated", {}, {"complete", "start idle"}},
        {"same music", "music/hub", "music/hub", {}, {"start music/hub"}},
        {"refused line", ProtectedLine, line, {}, {"complete", "start protected"}},
        {"line to its end", "", line, {}, {started, "complete"}},
        {"line replacing another", OtherLine, line, {}, {started, "complete"}},
        {"very short effect", "", "sfx/click", {}, {"start sfx/click", "complete"}},
        {"loop", "", "looping", {}, {"start looping"}},
        {"group faded",
         "",
         "looping",
         [](AudioBus& bus) { bus.DispatchFadeOut(AudioGroup::SFX, 0.5f); },
         {"start looping", "complete"}},
        {"all faded",
         "",
         "music/hub",
         [](AudioBus& bus) { bus.DispatchFadeOutAll(0); },
         {"start music/hub", "complete"}},
        {"effect outlasting a fade of all",
         "",
         "looping",
         [](AudioBus& bus) { bus.DispatchFadeOutAll(0.5f); },
         {"start looping"}},
        {"music replaced",
         "",
         "music/hub",
         [](AudioBus& bus) { bus.DispatchPlay("music/title"); },
         {"start music/hub", "complete"}},
        {"stopped", "", line, [](AudioBus& bus) { bus.DispatchStop(Line); }, {started}},
        {"another stopped", "", line, [](AudioBus& bus) { bus.DispatchStop(OtherLine); }, {started, "complete"}},
        // A stop names a configuration, whatever its clips are called.
        {"stopped under its own name",
         "",
         OverlappingLine,
         [](AudioBus& bus) { bus.DispatchStop(OverlappingLine); },
         {"start overlapping"}},
        {"its clip's name stopped",
         "",
         OverlappingLine,
         [](AudioBus& bus) { bus.DispatchStop("vo/characters/pink-name"); },
         {"start overlapping", "complete"}},
        {"group stopped", "", line, [](AudioBus& bus) { bus.DispatchStopAll(AudioGroup::VO); }, {started}},
        {"line replaced", "", line, [](AudioBus& bus) { bus.DispatchPlay(OtherLine); }, {started}},
        {"line overlapped", "", line, [](AudioBus& bus) { bus.DispatchPlay(OverlappingLine); }, {started, "complete"}},
        {"no manager", "", "unheard", {}, {}},
    };
    const auto damagedFile = _dataFolder.Path() / "damaged.opus";
    // The file exists and starts with the Ogg signature, so this row fails on the content, unlike
    // the row whose clip is missing.
    ASSERT_EQ(WriteFile(damagedFile, "OggS and then nonsense"), WriteResult::Done);
    Define("empty", R"("group": "SFX")", {});
    Define("missing", R"("group": "SFX")", {"sfx/gone"});
    Define("damaged", R"("group": "SFX")", {"damaged"});
    Define("untranslated", R"("group": "VO")", {"sfx/click"});
    Define("looping", R"("group": "SFX", "loop": true)", {"sfx/click"});
    App().Assets().Register("audio/damaged.opus", [=] { return std::make_shared<AudioClip>(damagedFile); });

    for (const CallbackCase& row : cases) {
        for (const bool nested : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", row.name, nested ? ", from inside a callback" : ""));
            const auto noteStart = [this](AudioChannel& channel) {
                // A refused line is handed the channel of the line that kept playing, hence "start
                // protected" in that row. A channel without settings is noted as idle.
                _notes.push_back("start " + (channel.settings() ? channel.settings()->configKey() : "idle"));
            };
            const auto request = [&] {
                _manager->SetEnabled(row.request != "unheard");
                _bus->DispatchPlay(row.request, 0, Note("complete"), {*this, noteStart});
                EXPECT_TRUE(!row.request.empty() || _notes == Texts{"complete"}) << "before the dispatch returns";
            };
            if (!row.before.empty()) Play(row.before);
            // A configuration that is in memory is served inside the request, while the calling channel is taken.
            const LoadHandle held = nested && row.error.empty() && App().Assets().Contains(row.request)
                                        ? App().Assets().Load(row.request)
                                        : LoadHandle();
            if (nested) {
                // The third argument is the completion callback, so the request is made when
                // sfx/press ends, not when it starts.
                Play("sfx/press", 0, {*this, request});
            } else {
                request();
            }
            // The request has to have started its sound before `then` stops, fades or replaces it;
            // in the nested pass this time also covers the end of sfx/press.
            RunSeconds(0.3f);
            if (row.then) row.then(*_bus);
            // Longer than the longest of the lines, so a line that is left alone has completed by
            // now, while a loop has not.
            RunSeconds(4);

            EXPECT_EQ(std::exchange(_notes, {}), row.expected);
            EXPECT_TRUE(row.error.empty() || TakeErrors(row.error));
            _manager->SetEnabled(true);
            // Ends sounds such as the loops, which would otherwise still be playing in the next
            // pass.
            for (const auto group : EnumValues<AudioGroup>()) _bus->DispatchStopAll(group);
        }
    }
    EXPECT_LE(_manager->GetObject().Children().size(), 3u) << "channels are reused and loaders destroyed";
}

TEST_F(AudioManagerTest, AProtectedLineCanChainIntoTheNext) {
    // Holding the configuration keeps it in memory, so the chained request is served inside the
    // callback, before the first channel is free. That is why a second channel is expected.
    const auto held = App().Assets().LoadNow<AudioConfig>(Line);
    Ref<AudioChannel> second;
    const auto next = [&] {
        _bus->DispatchPlay(Line, 0, Note("second"), {*this, [&](AudioChannel& channel) { second = channel; }});
    };
    AudioChannel& first = Play(ProtectedLine, 0, {*this, next});
    RunSeconds(first.length() + 0.1f);

    EXPECT_EQ(SoundLog::Playing(), Texts{Line});
    EXPECT_NE(second.Get(), &first);
    EXPECT_TRUE(first.isAvailable());
    RunSeconds(3);
    EXPECT_EQ(_notes, Texts{"second"});
}

TEST_F(AudioManagerTest, TwoRequestsInOneFrameNeverSoundTogether) {
    for (const char* address : {Line, OtherLine, "music/hub", "music/hub"}) _bus->DispatchPlay(address);
    RunSeconds(0.2f);
    // Of the two lines the later one wins, and asking twice for the same music gives one tune.
    EXPECT_EQ(SoundLog::Playing(), (Texts{OtherLine, "music/hub"}));
}

TEST_F(AudioManagerTest, AChannelWaitsOutItsDelayThenPlaysForTheLengthOfItsClip) {
    AudioChannel& channel = Play(Line, 2, Note("complete"));
    const float length = channel.length();
    RunSeconds(1.9f);
    EXPECT_TRUE(channel.isPlaying());
    // The channel counts as playing during its delay, but its time stands still until the two
    // seconds are over.
    EXPECT_EQ(channel.time(), 0);

    RunSeconds(0.6f);
    // 1.9 and 0.6 seconds make 2.5, and 2 of them were delay.
    EXPECT_NEAR(channel.time(), 0.5f, 0.02f);
    EXPECT_EQ(channel.Name(), "Audio Channel | vo/characters/red-name | Playing");
    channel.Pause();
    RunSeconds(5);
    channel.Resume();
    EXPECT_NEAR(channel.time(), 0.5f, 0.02f);

    // From 0.5 this runs to 0.05 seconds before the end, and the next 0.1 seconds cross it; the
    // five seconds of pause must not have counted.
    RunSeconds(length - 0.55f);
    EXPECT_TRUE(_notes.empty());
    RunSeconds(0.1f);
    EXPECT_EQ(_notes, Texts{"complete"});
    EXPECT_EQ(channel.Name(), "Audio Channel");
}

TEST_F(AudioManagerTest, ClipsTakeTurnsUnlessTheyAreRandom) {
    const Texts keys = {"sfx/pop.1", "sfx/pop.2", "sfx/pop.3"};
    Define("in-turn", R"("group": "SFX")", keys);
    Define("random", R"("group": "SFX", "random": true)", keys);
    Texts inTurn;
    Texts random;
    for (int i = 0; i < 30; ++i) {
        inTurn.push_back(Play("in-turn").key());
        random.push_back(Play("random").key());
        EXPECT_EQ(inTurn.back(), keys[i % 3]);
    }
    EXPECT_NE(random, inTurn);
    // If draws are even and independent, 30 of them miss one of the three keys about once in
    // 64,000 runs.
    EXPECT_EQ(std::set(random.begin(), random.end()).size(), 3u);
}

TEST_F(AudioManagerTest, GoingBackDuringACrossFadeLeavesOneTune) {
    AudioChannel& hub = Play("music/hub", 0, Note("hub"));
    Play("music/title", 0, Note("title"));
    RunSeconds(0.7f);
    Play("music/hub");
    RunSeconds(1);

    EXPECT_EQ(SoundLog::Playing(), Texts{"music/hub"});
    EXPECT_EQ(hub.audioSource()->Volume(), 1);
    // 0.7 seconds before the return and 1 second after it make 1.7, and the requests take some
    // frames on top.
    EXPECT_GT(hub.time(), 1.7f) << "it goes on rather than starting again";
    // The hub tune is still playing, so its own callback has not run; the title tune, which was
    // replaced, has completed.
    EXPECT_EQ(_notes, Texts{"title"});
}

TEST_F(AudioManagerTest, SwitchesAreAnnouncedAndOutliveTheRun) {
    const auto noteSwitches = [this] {
        for (const auto group : EnumValues<AudioGroup>()) {
            _bus->DispatchGetMuteState(group, {*this, [this](bool on) { _notes.push_back(on ? "on" : "off"); }});
        }
        return std::exchange(_notes, {});
    };
    EXPECT_EQ(noteSwitches(), (Texts{"on", "on", "on"}));

    _bus->eventVolumeChange.Bind(*this, [this](AudioGroup group, float volume) {
        _notes.push_back(fmt::format("{} {}", EnumName(group), volume));
    });
    // Despite the name, true means that the group is audible: false is announced as volume 0 and
    // true as volume 1.
    _bus->DispatchSetMuteState(AudioGroup::MUSIC, false);
    _bus->DispatchSetMuteState(AudioGroup::SFX, true);
    _bus->DispatchSetMuteState(AudioGroup::VO, false);
    EXPECT_EQ(std::exchange(_notes, {}), (Texts{"MUSIC 0", "SFX 1", "VO 0"}));

    Restart();
    // AddManager has to follow a restart, because it sets the manager and bus pointers that the
    // fixture uses.
    AddManager();
    // The default of -1 tells a stored 0 apart from a missing entry.
    EXPECT_EQ(App().GetPreferences().GetInt("AudioMusicOn", -1), 0);
    EXPECT_EQ(noteSwitches(), (Texts{"off", "on", "off"}));
}

}  // namespace
}  // namespace Testing
