/*
 * Pins down the order in which scenes, objects and components run their hooks, and what callbacks,
 * events, routines and delayed calls do when their owner is disabled or destroyed. Many tests
 * attach probes that append to one string, act, run frames and compare the text gathered since it
 * was last taken. Disabling is noted at once, but destruction waits for the end of a frame, so
 * frames must run before a destroy can be expected.
 */
#include "engine/animation/Tween.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/StateMachine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

/// Writes its hooks into a trail, as "name.hook ".
class Probe final : public Component, public IPointerHandler {
public:
    explicit Probe(std::string& trail) : _trail(trail) {}

    std::function<void()> _onEnable;
    // Off by default, so that tests of several frames don't gather notes from each one.
    bool _notesFrames = false;

    void Note(const std::string& what) { _trail += Name() + "." + what + " "; }
    void Ring() { Note("ring"); }

    /// Notes a step after each wait, for ever, running `afterStep` as well.
    Routine Steps(Wait wait, std::string what, std::function<void()> afterStep = {}) {
        // The wait comes before the note, so starting the routine writes nothing. The loop has no
        // exit of its own: the routine lasts until it is stopped or its owner is disabled.
        while (true) {
            co_await wait;
            Note(what);
            if (afterStep) afterStep();
        }
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        if (_onEnable) _onEnable();
    }
    void OnStart() override {
        if (_notesFrames) Note("start");
    }
    void OnUpdate() override {
        if (_notesFrames) Note("update");
    }
    void OnLateUpdate() override {
        if (_notesFrames) Note("late");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPointerDown(const PointerEvent&) override { Note("press"); }

    std::string& _trail;
};

struct Trail {
    std::string _trail;
};

// Trail comes first among the bases, so the string is built before EngineTest and outlives it.
// Probes hold a reference to it and may still write while the engine is torn down.
class LifeCycle : protected Trail, public EngineTest {
protected:
    Probe& AddProbe(Object& object) { return object.Add<Probe>(_trail); }
    // Empties the trail as well, so each check sees just what happened since the one before.
    std::string Take() { return std::exchange(_trail, ""); }
};

TEST_F(LifeCycle, ASceneWaitsForActivationAndThenStartsInHierarchyOrder) {
    Scene& scene = _app->Scenes().CreateScene("Other");
    Object& a = scene.Create("a");
    // Probes are added to c, b and then a, but activation goes from parent to child and from a to
    // its later sibling c.
    AddProbe(scene.Create("c"));
    AddProbe(a.Create("b"));
    AddProbe(a);
    Object& late = AddProbe(a.CreateInactive("late")).GetObject();
    AddProbe(a.CreateInactive("never"));
    RunFrames();
    EXPECT_EQ(Take(), "");

    scene.Activate();
    EXPECT_EQ(Take(), "a.create a.enable b.create b.enable c.create c.enable ");
    late.SetActive(true);
    EXPECT_EQ(Take(), "late.create late.enable ");

    _app->Scenes().Unload(scene);
    EXPECT_EQ(Take(), "a.disable b.disable late.disable c.disable ");
    RunFrames();
    // The object called "never" was not activated, so it got no create and gets no destroy either.
    EXPECT_EQ(Take(), "a.destroy b.destroy late.destroy c.destroy ");
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
    _scene->Create("Camera").Add<Camera>();
    Object& canvas = _scene->Create("Canvas");
    canvas.Add<Canvas>();
    _app->Assets().Register("thing", [] { return std::make_shared<DataAsset>(); });
    RunFrames();  // The next frame holds a fixed step.

    Probe& p = AddProbe(AddCover(canvas, "p").GetObject());
    p._notesFrames = true;
    // Destroying takes effect at the end of the frame, so p still passes through every phase
    // before it. What follows is set up in the reverse of the order expected, so the trail can't
    // just echo the order of binding.
    p.GetObject().Destroy();
    p.StartRoutine(p.Steps(EndOfFrame(), "end"));
    _app->GetGraphics()._beginCameraRendering.Bind(p, [&] { p.Note("camera"); });
    TweenValue(p.GetObject(), 0, 1, 1, {p, [&] { p.Note("tween"); }});
    p.StartRoutine(p.Steps(NextFrame(), "routine"));
    p.CallAfter(0, &Probe::Ring);
    p.StartRoutine(p.Steps(FixedStep(), "fixed"));
    _app->GetInput().QueuePress(0, {100, 100});
    _app->Assets().Load("thing").OnCompleted({p, [&] { p.Note("load"); }});
    Take();

    RunFrames();
    EXPECT_EQ(Take(),
              "p.load p.press p.start p.fixed p.update p.ring p.routine p.tween p.late p.camera p.end p.disable "
              "p.destroy ");
}

TEST_F(LifeCycle, ARefTurnsNullAtTheEndOfTheFrameAndStaysSoWhenItsSlotIsReused) {
    const Ref<Object> child = _scene->Create("parent").Create("child");
    const Ref<Probe> probe = AddProbe(*child);
    child->Parent()->Destroy();
    EXPECT_TRUE(child && probe);
    RunFrames();
    // Newcomers give the freed slots a chance to be used again; an old reference must not come to
    // mean one of them.
    for (int i = 0; i < 10; ++i) AddProbe(_scene->Create("newcomer"));
    EXPECT_FALSE(child || probe);
}

TEST_F(LifeCycle, ACallbackRunsWhileItsOwnerIsDisabledButNotOnceItsSceneIsUnloaded) {
    Probe& p = AddProbe(_scene->Create("p"));
    const Callback<> lineEnded(p, &Probe::Ring);
    p.GetObject().SetActive(false);
    Take();
    lineEnded();
    EXPECT_EQ(Take(), "p.ring ");

    _app->Scenes().Unload(*_scene);
    RunFrames();
    Take();
    // The owner is gone by now, so the callback has to find that out before it calls the method.
    lineEnded();
    EXPECT_EQ(Take(), "");
}

TEST_F(LifeCycle, HandlersMayBindAndUnbindDuringARaise) {
    Event<int> event;
    Referable first, second;
    // The handler goes on using its captures after unbinding itself, so the event must keep it
    // alive until it returns. In the same raise, second is skipped and the fifty new handlers wait
    // for the next one. Those assign instead of appending, which is why fifty calls leave a single
    // "2".
    event.Bind(first, [&] {
        event.Unbind(first);
        event.Unbind(second);
        for (int i = 0; i < 50; ++i) event.Bind(*this, [&](int value) { _trail = std::to_string(value); });
        _trail += "first";
    });
    event.Bind(second, [&] { _trail += "second"; });
    event.Raise(1);
    EXPECT_EQ(Take(), "first");
    event.Raise(2);
    EXPECT_EQ(Take(), "2");
}

TEST_F(LifeCycle, AnEnableHookMayDeactivateItsOwnObject) {
    Object& object = _scene->Root().CreateInactive("p");
    AddProbe(object)._onEnable = [&] { object.SetActive(false); };
    AddProbe(object.Create("child"));
    // Activation stops when the hook turns p off: the child is not reached and gets no hook at
    // all.
    object.SetActive(true);
    EXPECT_EQ(Take(), "p.create p.enable p.disable ");
}

TEST_F(LifeCycle, AStateMayChangeStateFromItsEnableHook) {
    auto& machine = _scene->Create("machine").Add<StateMachine>();
    AddProbe(machine.AddState("a"))._onEnable = [&] { machine.ChangeState("b"); };
    AddProbe(machine.AddState("b"));

    // The change to b runs inside the change to a. When the outer call finishes, it must not put a
    // back as the current state.
    machine.ChangeState("a");
    EXPECT_EQ(Take(), "a.create a.enable a.disable b.create b.enable ");
    EXPECT_EQ(machine.CurrentState()->_name, "b");
    EXPECT_EQ(machine.ChangeState("b"), nullptr);
    EXPECT_EQ(Take(), "");
}

TEST_F(LifeCycle, DisablingCancelsPendingCallsButACallMadeWhileInactiveFires) {
    Probe& p = AddProbe(_scene->Create("p"));
    p.CallAfter(0.1f, &Probe::Ring);
    p.StartRoutine(p.Steps(Seconds(0.1f), "step"));
    p.SetEnabled(false);
    p.CallAfter(0.5f, "late", [&] { p.Note("late"); });
    p.CallAfter(0.2f, "cancelled", [&] { p.Note("cancelled"); });
    p.CancelCalls("cancelled");
    Take();
    // Frames of 1/60 s bring the 0.5 s call on the thirtieth. The calls due at 0.1 s and 0.2 s
    // would have shown up within these 29.
    RunFrames(29);
    EXPECT_EQ(Take(), "");
    RunFrames();
    EXPECT_EQ(Take(), "p.late ");
}

TEST_F(LifeCycle, ARoutineMayStopItselfOrDisableItsOwner) {
    Probe& p = AddProbe(_scene->Create("p"));
    Take();
    RoutineId self{};
    // The closure reads the id by reference. Steps waits a frame before running it, so the id has
    // been assigned by then.
    self = p.StartRoutine(p.Steps(NextFrame(), "once", [&] { p.StopRoutine(self); }));
    RunFrames(3);
    EXPECT_EQ(Take(), "p.once ");

    p.StartRoutine(p.Steps(NextFrame(), "last", [&] { p.GetObject().SetActive(false); }));
    RunFrames(3);
    EXPECT_EQ(Take(), "p.last p.disable ");
}

TEST_F(LifeCycle, AWaitForTheEndOfTheFrameBegunThereTakesAFrame) {
    Probe& p = AddProbe(_scene->Create("p"));
    Take();
    // If a wait begun at the end of a frame were met in that same frame, inner would be noted too,
    // and the outer loop would never let the frame finish.
    p.StartRoutine(p.Steps(EndOfFrame(), "outer", [&] { p.StartRoutine(p.Steps(EndOfFrame(), "inner")); }));
    RunFrames();
    EXPECT_EQ(Take(), "p.outer ");
}

TEST_F(LifeCycle, ANewParentKeepsTheObjectWhereItWas) {
    Object& parent = _scene->Create("parent", {3, 1});
    parent._rotation = 90;
    parent._scale = {2, 2};
    Object& child = _scene->Create("child", {1, 1});
    child.SetParent(parent);
    EXPECT_LT(glm::distance(child.ToWorld({1, 0}), Vec2(2, 1)), 1e-4f);
    // The child lies (-2, 0) from the parent. Turning that back by 90 degrees gives (0, 2), and
    // halving it for the scale gives (0, 1).
    EXPECT_LT(glm::distance(Vec2(child._position), Vec2(0, 1)), 1e-4f);
}

TEST_F(LifeCycle, AFreshApplicationInheritsNothingAndRepeatsItsSeed) {
    const int drawn = _app->Random().Int(0, 1'000'000);
    // This Trail belongs to the application and is separate from the fixture's own.
    _app->Shared<Trail>()._trail = "old";
    RunFrames(5);
    Restart();
    EXPECT_EQ(_app->Shared<Trail>()._trail, "");
    EXPECT_EQ(_app->Time(), 0);
    EXPECT_EQ(_app->Random().Int(0, 1'000'000), drawn);
}

TEST_F(LifeCycle, ALongPauseCountsAsOneShortFrame) {
    // Set before the restart, because SDL reads the variable when its video starts. The 0.3 s
    // sleep must then count as 0.1 s at most.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    _options.headless = false;
    Restart();
    usleep(300'000);
    RunFrames();
    EXPECT_LE(_app->DeltaTime(), 0.1f);
}

}  // namespace
}  // namespace Testing
