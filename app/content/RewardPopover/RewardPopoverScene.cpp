/*
 * Builds the popover's scene in code: a canvas with the present, the prop and the effects, and a
 * state machine with one object for each state. The two halves do not refer to each other. They
 * meet in the shared RewardPopoverData, while RewardChannels carries the news to the scene below.
 * RegisterRewardPopover ties the builder to the scene's address.
 */
#include "app/content/RewardPopover/RewardPopoverScene.h"

#include "app/content/RewardPopover/RewardPopoverController.h"
#include "app/content/RewardPopover/RewardPopoverStates.h"
#include "app/content/RewardPopover/RewardPopoverUI.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/Particles.h"
#include "app/core/Utils/AutoRotate.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::RewardPopover {

namespace {

using enum RewardPopoverStates;

/// Each stage has a drawing "reward/present-NAME" and a line "vo/hub/present-NAME".
constexpr std::pair<RewardPopoverStates, const char*> PresentStages[] = {
    {Start, "start"}, {One, "one"}, {Two, "two"}, {Three, "three"}, {Four, "four"}};

void AddPresent(RewardPopoverUI& ui) {
    Object& group = ui.GetObject().Create("PresentGroup");
    ui._presentCanvasGroup = group.Add<CanvasGroup>();
    // A sibling of the present, so it fades with the group but does not follow changes to
    // `_presentTransform`.
    AddImage(group, "Glow", "reward/glow", {0, -30});
    Object& present = AddRect(group, "Present", {.size = {736, 782}});
    ui._presentTransform = present;
    ui._presentBack = AddRect(present, "Back", Layout::Fill()).Add<Image>();
    ui._presentFront = AddRect(present, "Front", Layout::Fill()).Add<Image>();
    ui._presentFront->_raycastTarget = true;
}

void AddReward(RewardPopoverUI& ui) {
    Object& group = ui.GetObject().Create("RewardGroup");
    ui._rewardCanvasGroup = group.Add<CanvasGroup>();
    AddImage(group, "Rays", "reward/rays", {0, 0}, Vec2(1040)).GetObject().Add<AutoRotate>()._rotationSpeed = 18;
    AddImage(group, "Rosette", "reward/rosette");

    ui._reward = AddRect(group, "Reward", {.size = {340, 320}}).Add<Image>();
    ui._rewardBorder = AddRect(ui._reward->GetObject(), "Border", Layout::Fill()).Add<Image>();
    // Each drawing keeps its proportions inside the 340 by 320 box, so a square one comes out at
    // 320 by 320.
    ui._reward->_preserveAspect = ui._rewardBorder->_preserveAspect = true;
    // Created outside the reward group, so that the destination stays put when the group moves.
    ui._presentDestinationTransform = ui.GetObject().Create("Destination", DoorPosition);
}

void AddUI(Scene& scene) {
    Object& canvas = AddScreenCanvas(scene);
    canvas.Get<Canvas>()->_sortingOrder = SortingOrder;

    auto& ui = AddRect(canvas, "Popover", Layout::Fill()).Add<RewardPopoverUI>();
    ui._data = &App().Shared<RewardPopoverData>();
    ui._activityData = &App().Shared<ActivityData>();
    ui._eventRewardStore = &App().Shared<RewardChannels>().rewardStore;
    ui._audioBus = &App().Shared<AudioBus>();
    ui._sfxShow = "sfx/open";
    ui._sfxExplode = "sfx/present-burst";
    ui._sfxTouch = "sfx/present-tap";
    ui._sfxStore = "sfx/store";

    // Has a CanvasGroup of its own, so it can fade apart from the present and the prop. At 0.8
    // alpha a fifth of the scene below shows through.
    ui._overlay =
        AddCover(ui.GetObject(), "Overlay", Color::FromHex(0x6a55a8).WithAlpha(0.8f)).GetObject().Add<CanvasGroup>();
    AddPresent(ui);
    AddReward(ui);
    ui._presentParticles = AddPaintDrops(ui.GetObject(), Color::White(), {0, 120});
    ui._presentParticles->_area = {420, 60};
    ui._presentParticles->_speed = {600, 1100};
    ui._explodeParticles = AddConfetti(ui.GetObject(), {0, -60});
}

/// Raises a channel whenever its state is entered.
class Announcement final : public Component {
public:
    // Keeps a reference, so the channel must outlive this component. The ones used here belong to
    // the shared RewardChannels.
    explicit Announcement(GameEvent_Void& channel) : _channel(channel) {}

protected:
    void OnEnable() override { _channel.Raise(); }

private:
    GameEvent_Void& _channel;
};

// Works for a Stage that has the four fields set here. The drawing "reward/present-one" gives the
// sprites "reward/present-one/front" and "reward/present-one/back".
template <class Stage>
Stage& AddStage(Object& state, const std::string& drawing) {
    auto& stage = state.Add<Stage>();
    stage._data = &App().Shared<RewardPopoverData>();
    stage._audioBus = &App().Shared<AudioBus>();
    stage._spriteBoxFront = LoadSprite(drawing + "/front");
    stage._spriteBoxBack = LoadSprite(drawing + "/back");
    return stage;
}

void AddStates(Scene& scene) {
    auto& data = App().Shared<RewardPopoverData>();
    auto& channels = App().Shared<RewardChannels>();
    Object& logic = scene.Create("RewardPopover");
    // Comes before the controller, which looks for the machine on this object when it is created.
    auto& machine = logic.Add<StateMachine>();
    logic.Add<RewardPopoverController>()._data = &data;
    const auto addState = [&](RewardPopoverStates state) -> Object& {
        // The controller asks for states through the same StateName, so the names match.
        return machine.AddState(RewardPopoverController::StateName(state));
    };

    // Needs no stage, because RewardPopoverData leaves this state by itself when the load succeeds
    // or fails.
    addState(Load).Add<Announcement>(channels.popoverOpened);
    for (const auto& [state, name] : PresentStages) {
        auto& stage = AddStage<RewardPopoverStateBase>(addState(state), fmt::format("reward/present-{}", name));
        // A list with a single line, which the stage plays once on each entry.
        stage._voAssets = {fmt::format("vo/hub/present-{}", name)};
    }

    Object& popState = addState(Pop);
    popState.Add<Announcement>(channels.presentOpened);
    // Reuses the drawings of stage four, so the box looks the same when the last tap opens it.
    auto& pop = AddStage<RewardPopoverStatePop>(popState, "reward/present-four");
    pop._voReaction = "vo/hub/present-open";
    // Played when the prop has no feedback line of its own.
    pop._voFeedbackGeneral = "vo/hub/present-general";

    addState(Store).Add<RewardPopoverStateStore>()._data = &data;
    addState(Complete).Add<Announcement>(channels.popoverHiding);
    // Takes the channel itself instead of an Announcement, which would raise it on entry.
    addState(Destroy).Add<RewardPopoverStateEnd>()._eventRewardComplete = &channels.rewardComplete;
}

}  // namespace

void RegisterRewardPopover(AssetLibrary& library) {
    library.RegisterScene(SceneAddress, [](Scene& scene) {
        // The UI comes first, so that it exists before the states that drive it.
        AddUI(scene);
        AddStates(scene);
    });
}

}  // namespace TL::World::RewardPopover
