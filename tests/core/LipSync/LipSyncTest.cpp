/*
 * Drives a lip sync controller through an audio channel and checks, frame by frame, which mouth
 * shape its renderer is given. The fixture puts an animator, a recording renderer and the
 * controller on one object and joins them to the bus inherited from AudioTest. Tests start lines
 * with PlayVO, advance frames, then compare the last shape, the IsSpeaking flag and the notes left
 * by callbacks. The last test needs no sound: it sends shapes straight to a controller and watches
 * the renderers of another one linked to it.
 */
#include "core/LipSync/LipSyncController.h"
#include "engine/animation/Animator.h"
#include "tests/core/AudioManager/AudioTest.h"

namespace Testing {
namespace {

using namespace Kelvara::LipSync;
using enum LipSyncPhonetic;

class Mouth final : public LipSyncRendererBase {
public:
    void SetFrame(LipSyncPhonetic phonetic) override { _shape = phonetic; }

    // Starts as a shape other than Rest, so a test that expects Rest passes only if the controller
    // has really sent it.
    LipSyncPhonetic _shape = O;
};

class LipSyncTest : public AudioTest {
protected:
    LipSyncTest() {
        // The object stays inactive until its bus and renderers are set, so its components first
        // become active with both in place.
        Object& object = _scene->Root().CreateInactive("Speaker");
        // The only transition leads into Speak and none leads back, so the state cannot tell when
        // a line has ended. Tests read IsSpeaking for that.
        _animator = &object.Add<Animator>(Animator::ReadController(JsonNode::FromText(
            R"({"parameters": {"IsSpeaking": "bool", "LipSync-Speak": "trigger"}, "initial": "Idle",
                "states": {"Idle": {}, "Speak": {}}, "transitions": [{"to": "Speak", "trigger": "LipSync-Speak"}]})",
            "speaker")));
        _mouth = &object.Add<Mouth>();
        _controller = &object.Add<LipSyncController>();
        _controller->_audioBus = _bus;
        _controller->_lipSyncRenderers = {_mouth};
        object.SetActive(true);
    }

    bool IsSpeaking() const { return _animator->GetBool("IsSpeaking"); }

    // Runs all its frames even after a movement is seen, so callers may also count on that time
    // having passed. At 60 frames a second, 3 seconds make 180 frames.
    bool MouthMovesWithin(float seconds) {
        bool moved = false;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            moved |= _mouth->_shape != Rest;
        }
        return moved;
    }

    Animator* _animator;
    Mouth* _mouth;
    LipSyncController* _controller;
};

TEST_F(LipSyncTest, TheMouthKeepsWithinAFrameOfTheSound) {
    const auto data = App().Assets().LoadNow<LipSyncConfig>(fmt::format("audio/{}.mouth.json", Line));
    Ref<AudioChannel> channel;
    _controller->PlayVO(Line, 0.5f, Note("complete"), {*this, [&](AudioChannel& given) { channel = given; }});
    RunFrames(3);
    ASSERT_TRUE(channel);
    EXPECT_TRUE(IsSpeaking());
    EXPECT_EQ(_animator->CurrentState(), "Speak");

    // The shape on show now counts as the first and each change adds one, so the sum equals
    // totalFrames only if no frame of the data is skipped.
    int shapesShown = 1;
    while (channel->isPlaying()) {
        const float time = channel->time();
        // A shape may linger one frame past its span but may not come early. A span that ends at 1
        // s still fits at 1.016 s and no longer at 1.02 s.
        const auto fits = [&](const LipSyncFrame& span) {
            return span.Phonetic() == _mouth->_shape && span.StartTime() <= time && time <= span.EndTime() + 1 / 60.f;
        };
        EXPECT_TRUE(std::ranges::any_of(data->frames(), fits)) << EnumName(_mouth->_shape) << " at " << time;
        const LipSyncPhonetic before = _mouth->_shape;
        RunFrames();
        shapesShown += _mouth->_shape != before;
    }
    EXPECT_EQ(shapesShown, data->totalFrames());
    EXPECT_EQ(_notes, Texts{"complete"});
    EXPECT_FALSE(IsSpeaking());
}

TEST_F(LipSyncTest, TheMouthRestsWhenItsLineIsCutAndIgnoresTheChannelsNextSound) {
    _controller->PlayVO(Line, 0, Note("complete"));
    RunSeconds(0.3f);
    ASSERT_NE(_mouth->_shape, Rest);

    Play(OtherLine);
    // No frame has run since Play, so the mouth must come to rest while the cut happens, not at
    // the controller's next update.
    EXPECT_EQ(_mouth->_shape, Rest);
    EXPECT_FALSE(IsSpeaking());
    EXPECT_FALSE(MouthMovesWithin(3));
    // A line that is cut off by another sound does not count as complete.
    EXPECT_TRUE(_notes.empty());
}

TEST_F(LipSyncTest, EachLineKeepsItsOwnCallback) {
    _controller->PlayVO(Line, 0, Note("replaced"));
    RunSeconds(0.3f);
    _controller->PlayVO(ProtectedLine, 0, Note("protected"));
    RunSeconds(0.3f);
    // The protected line goes on, so this one is turned down: its completion runs, its start
    // callback does not. That puts "refused" ahead of "protected" in the notes, while "replaced"
    // never arrives.
    _controller->PlayVO(OtherLine, 0, Note("refused"), {*this, [this] { _notes.push_back("refused started"); }});
    RunSeconds(0.1f);
    EXPECT_TRUE(IsSpeaking());
    EXPECT_TRUE(MouthMovesWithin(3));
    EXPECT_EQ(_notes, (Texts{"refused", "protected"}));
}

TEST_F(LipSyncTest, ANewLineReplacesOneStillBeingLookedUpWithItsCallbacks) {
    // In memory, the later line is ready before the earlier one, which would then cut it.
    const auto config = App().Assets().LoadNow<AudioConfig>(OtherLine);
    const auto data = App().Assets().LoadNow<LipSyncConfig>(fmt::format("audio/{}.mouth.json", OtherLine));
    for (const std::string later : {OtherLine, "vo/typo", ""}) {
        SCOPED_TRACE(later);
        SoundLog sounds;
        _controller->PlayVO(Line, 0, Note("earlier"), {*this, [this](AudioChannel&) { _notes.push_back("started"); }});
        _controller->PlayVO(later, 0, Note("later"));
        // A line that cannot be played calls back inside PlayVO itself, before any frame. The
        // playable one has yet to finish, so its note is still missing here.
        EXPECT_EQ(_notes, later == OtherLine ? Texts{} : Texts{"later"});
        RunSeconds(4);
        EXPECT_EQ(std::exchange(_notes, {}), Texts{"later"});
        // The earlier line must be dropped before its sound is even requested, not started and
        // then cut.
        EXPECT_EQ(sounds.Requested(Line), 0);
    }
}

TEST_F(LipSyncTest, ALineWithoutUsableShapesStillPlaysAndCallsBack) {
    Define("several", R"("group": "VO")", {Line, OtherLine});
    // With every mouth file refused, a playable line has sound but no shapes.
    App().Assets()._faults.failLoad = [](const std::string& address) { return address.ends_with(".mouth.json"); };
    // Texts left out of a row are null. A null warning demands that nothing is warned about, and a
    // null error skips the error check.
    const struct {
        const char *address, *warning, *error;
    } cases[] = {{"several", "contains multiple clips"},
                 {"sfx/ding"},
                 {Line, "Unable To Load Lip Sync Config", "mouth.json"},
                 {"vo/typo", "Audio Config is not valid: vo/typo"},
                 {""}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.address);
        _warnings.clear();
        _controller->PlayVO(row.address, 0, Note("complete"));
        EXPECT_FALSE(MouthMovesWithin(3));
        EXPECT_EQ(std::exchange(_notes, {}), Texts{"complete"});
        EXPECT_EQ(_warnings.size(), row.warning ? 1u : 0u);
        EXPECT_TRUE(!row.warning || Logged(row.warning));
        EXPECT_TRUE(!row.error || TakeErrors(row.error));
    }
}

TEST_F(LipSyncTest, RenderersOfALinkedControllerShowTheShapeOrFallBackToRest) {
    Object& face = _scene->Root().CreateInactive("Face");
    // No renderer is handed this object, yet it has to be active whenever Rest is shown, so its
    // name and place in the tree matter.
    Object& mouth = face.Create("Head").Create("mouth");
    Object& shapes = face.Create("lipsync");
    Object& wide = shapes.Create("wide");
    Object& round = shapes.Create("round");
    auto& objects = face.Add<LipSyncObjectRenderer>();
    objects._objects[AI] = wide;
    objects._objects[O] = round;

    auto& picture = face.Create("Picture").Add<SpriteRenderer>();
    auto& sprites = face.Add<LipSyncSpriteRenderer>();
    // Every shape gets a sprite of its own, so comparing the pointers below tells the shapes
    // apart.
    for (const auto shape : {AI, O, Rest}) sprites._sprites[shape] = std::make_shared<Sprite>();

    auto& linked = face.Add<LipSyncController>();
    linked._lipSyncRenderers = {objects, sprites};
    face.SetActive(true);
    _controller->LinkController(linked);

    // FV has neither an object nor a sprite, so both renderers fall back to Rest. AI is asked for
    // again afterwards to show that the fallback does not stick.
    for (const auto& [asked, shown] : {std::pair{AI, AI}, {O, O}, {FV, Rest}, {AI, AI}, {Rest, Rest}}) {
        SCOPED_TRACE(EnumName(asked));
        _controller->SetFrame(asked);
        EXPECT_EQ(wide.IsActive(), shown == AI);
        EXPECT_EQ(round.IsActive(), shown == O);
        EXPECT_EQ(mouth.IsActive(), shown == Rest);
        EXPECT_EQ(picture._sprite, sprites._sprites[shown]);
    }
}

}  // namespace
}  // namespace Testing
