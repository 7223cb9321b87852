/*
 * Assembles the train from carriages and an engine under a common "Wagons" object, and connects it
 * to the shared events. Wheels, rod and chimney steam are handed to one RunningGear, while the
 * named events of the train's animation call TrainAnimationEvents and the cylinder steam. The
 * returned Train gives the caller the animator, the carriages and the driver's place.
 */
#include "app/content/Game-SortingExpress/Train.h"

#include "app/content/Game-SortingExpress/Animation/RunningGear.h"
#include "app/content/Game-SortingExpress/Animation/TrainAnimationEvents.h"
#include "app/content/Game-SortingExpress/Data/SortingExpressAssets.h"
#include "app/content/Game-SortingExpress/Station.h"
#include "app/core/UI/Particles.h"
#include "engine/animation/Tween.h"

namespace TL::World::Game::SortingExpress {

namespace {

constexpr int SteamOrder = -1;
// Together with BeforeLoad this sandwiches an item on board: the inner wall is drawn behind it and
// the outer wall in front.
constexpr int BehindLoad = DraggableItem::_inCarriageSortingOrder - 1;
constexpr int BeforeLoad = DraggableItem::_inCarriageSortingOrder + 1;
/// A Tintling's own order is 10.
constexpr int BeforeDriver = 11;

// The centre of carriage 0, the one farthest from the engine. Later ones follow at the pitch:
// index 1 stands at -5.45 + 3.25 = -2.2.
constexpr float LastCarriageX = -5.45f;
constexpr float CarriagePitch = 3.25f;
constexpr float EngineX = 4.9f;
constexpr float SmallWheel = 0.385f;
constexpr float DrivingWheel = 0.58f;

void AddWheel(Object& vehicle, RunningGear& gear, float x, float radius) {
    // The centre lies one radius above the vehicle's origin, so the wheel touches the rail
    // whatever its size.
    Object& wheel = AddSprite(vehicle, "Wheel", "sorting/wheel", {x, radius}, BeforeDriver).GetObject();
    // SmallWheel is the radius at scale 1; a driving wheel is scaled by 0.58 / 0.385, about 1.5.
    wheel._scale = Vec2(radius / SmallWheel);
    gear._wheels.push_back({wheel, radius});
}

/// Sparkles as an item jumps aboard, and a dip on the springs as it lands.
void AddWelcome(Carriage& carriage, Object& tub) {
    auto& sparkles = AddSparkles(carriage.GetObject(), {0, 2});
    carriage._eventItemTaken.Bind(sparkles, &ParticleSystem::Play);
    carriage._eventItemTaken.Bind(tub, [&tub] {
        // A second item may arrive during a dip. Stopping that tween and restoring the scale makes
        // each dip start from rest, so the tub cannot stay squashed.
        CancelTweens(tub);
        tub._scale = {1, 1};
        TweenScale(tub, {1.04f, 0.92f}, 0.11f).SetDelay(0.6f).SetEase(Ease::OutSine).PingPong(1);
    });
}

Carriage& AddCarriage(Object& wagons, RunningGear& gear, int index) {
    auto& shared = App().Shared<SortingExpressAssets>();
    Object& object =
        wagons.Create(fmt::format("Carriage-{}", index), {LastCarriageX + CarriagePitch * float(index), 0});
    object.Add<Animator>("animations/sorting-carriage");

    // An item counts as soon as its own wide collider touches this, well outside the picture.
    auto& dropArea = object.Add<BoxCollider2D>();
    dropArea._isTrigger = true;
    // Slightly narrower than the pitch of 3.25, which leaves a gap of 0.15 between neighbouring
    // areas. With the offset, the area reaches from 0.1 to 3.3 above the rail.
    dropArea._size = {3.1f, 3.2f};
    dropArea._offset = {0, 1.7f};

    auto& carriage = object.Add<Carriage>();
    carriage._audioBus = &App().Shared<AudioBus>();
    carriage._correctSFX = "sfx/success";
    // One flag serves all the carriages, and SE_StateGameInteraction reads such a flag when an
    // item is dropped.
    carriage._isItemOverCorrectCarriage = &shared.itemOverCorrectCarriage;
    Listen(shared.putItemInCarriage, carriage, &Carriage::OnPutItemInCarriage);
    Listen(shared.destroyItems, carriage, &Carriage::OnDestroyItems);

    // Half a pitch to the right of the centre, which is midway to the next carriage.
    AddSprite(object, "Coupling", "sorting/coupling", {CarriagePitch / 2, 0}, BehindLoad);
    Object& tub = object.Create("Body").Create("Tub");
    carriage._spriteInner = AddSprite(tub, "Inner", "sorting/carriage/inner", {0, 0}, BehindLoad);
    AddSprite(tub, "InnerOverlay", "sorting/carriage/inner-overlay", {0, 0}, BehindLoad);
    // The outer seats come first and the middle one last. They belong to the tub, so passengers
    // dip along with it.
    for (const Vec2 seat : {Vec2(-0.92f, 2.2f), Vec2(0.92f, 2.2f), Vec2(0, 2.24f)}) {
        Object& place = tub.Create("Seat", seat);
        place._scale = Vec2(0.72f);
        carriage._itemPositions.emplace_back(place);
    }
    carriage._spriteOuter = AddSprite(tub, "Outer", "sorting/carriage/outer", {0, 0}, BeforeLoad);
    AddSprite(tub, "Overlay", "sorting/carriage/overlay", {0, 0}, BeforeLoad);
    // Attached to the carriage and not to the tub, so the wheels stay on the rail while the tub
    // dips.
    for (const float x : {-0.8f, 0.8f}) AddWheel(object, gear, x, SmallWheel);
    AddWelcome(carriage, tub);
    return carriage;
}

/// Returns where the driver stands.
Object& AddEngine(Object& wagons, RunningGear& gear) {
    Object& engine = wagons.Create("Engine", {EngineX, 0});
    Object& body = engine.Create("Body");
    AddSprite(body, "Cab", "sorting/engine/cab", {0, 0}, BehindLoad);
    // The driver's order of 10 lies between the cab and the boiler, so the Tintling looks out from
    // behind the boiler.
    Object& footplate = body.Create("Driver", {-1.09f, 1.72f});
    footplate._scale = Vec2(0.62f);
    AddSprite(body, "Boiler", "sorting/engine/body", {0, 0}, BeforeDriver);

    for (const float x : {-1.4f, -0.16f}) AddWheel(engine, gear, x, DrivingWheel);
    AddWheel(engine, gear, 0.98f, SmallWheel);
    // Midway between the two driving wheels, (-1.4 - 0.16) / 2 = -0.78, and at the height of their
    // axles.
    Object& crank = engine.Create("Crank", {-0.78f, DrivingWheel});
    gear._rod = AddSprite(crank, "Rod", "sorting/rod", {0, 0}, BeforeDriver).GetObject();
    gear._drivingRadius = DrivingWheel;
    return footplate;
}

ParticleSystem& AddPuffs(Object& parent, std::string name, Vec2 position, int sortingOrder) {
    auto& puffs = parent.Create(std::move(name), position).Add<ParticleSystem>();
    // Settings common to both kinds of steam; the callers add burst, direction and speed, and may
    // replace the size.
    puffs._sprites = {LoadSprite("sorting/puff")};
    puffs._sortingOrder = sortingOrder;
    puffs._spin = {-40, 40};
    puffs._size = {0.45f, 0.65f};
    puffs._endScale = 2.6f;
    return puffs;
}

/// Beside the wagons and not on them, so that the puffs are left behind.
ParticleSystem& AddChimneySteam(Object& train) {
    auto& steam = AddPuffs(train, "Steam", {EngineX + 1.15f, 3.3f}, SteamOrder);
    // No burst: this steam loops from the moment it is enabled, unlike the cylinder steam, which
    // is played by an animation event.
    steam._burst = 0;
    steam._loop = steam._playOnEnable = true;
    steam._direction = {85, 110};
    steam._speed = {1.6f, 2.3f};
    steam._lifetime = {1.3f, 1.8f};
    steam._gravity = {-0.4f, 0.3f};
    return steam;
}

ParticleSystem& AddCylinderSteam(Object& train) {
    auto& steam = AddPuffs(train, "CylinderSteam", {EngineX + 0.6f, 0.4f}, BeforeDriver + 1);
    steam._burst = 9;
    steam._area = {1.6f, 0.1f};
    steam._size = {0.25f, 0.45f};
    steam._direction = {150, 195};
    steam._speed = {1, 4};
    steam._drag = 2.5f;
    steam._gravity = {0, 1};
    return steam;
}

}  // namespace

Train AddTrain(Scene& scene) {
    // Placed at rail height, so y = 0 inside the train is the top of the rails.
    Object& object = scene.Create("Train", {0, RailHeight});
    auto& animator = object.Add<Animator>("animations/sorting-train");
    auto& events = object.Add<TrainAnimationEvents>();
    events._audioBus = &App().Shared<AudioBus>();
    events._trainSound = "sfx/train-chuff";
    events._trainAnimationFinishedEvent = &App().Shared<SortingExpressAssets>().trainAnimationFinished;
    // The strings must match the event names in the "animations/sorting-train" animation, which is
    // what triggers these calls.
    animator.BindEvent("PlayCarriageIntroAnimation", events, &TrainAnimationEvents::PlayCarriageIntroAnimation);
    animator.BindEvent("PlayCarriageOutroAnimation", events, &TrainAnimationEvents::PlayCarriageOutroAnimation);
    animator.BindEvent("TrainAnimationFinished", events, &TrainAnimationEvents::TrainAnimationFinished);
    animator.BindEvent("LetOffSteam", AddCylinderSteam(object), &ParticleSystem::Play);

    Object& wagons = object.Create("Wagons");
    auto& gear = wagons.Add<RunningGear>();
    gear._steam = AddChimneySteam(object);

    Train train;
    train.animator = animator;
    for (int i = 0; i < CarriageCount; ++i) {
        train.carriages[i] = AddCarriage(wagons, gear, i);
        // Filled in the same order as `train.carriages`, so an index means the same carriage in
        // both.
        events._carriageAnimations.emplace_back(train.carriages[i]->GetObject().Get<Animator>());
    }
    train.driverPosition = AddEngine(wagons, gear);
    return train;
}

}  // namespace TL::World::Game::SortingExpress
