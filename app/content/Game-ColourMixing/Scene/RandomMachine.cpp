/*
 * Builds the random machine from its sprites, disks, bulbs, item holder and lever, and wires its
 * sounds and channels. The parts hang under one object, so the controller moves them together when
 * it hides the machine. The items are not made here: the controller collects them from the "Items"
 * object when `itemsCreated` is raised. The returned controller has no `_state` yet and needs one
 * before its lever is pulled.
 */
#include "app/content/Game-ColourMixing/Scene/Workshop.h"
#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

namespace {

// Within the machine, whose items keep order 0.
constexpr int Behind = -3;
constexpr int Body = -2;
constexpr int Front = 1;

Object& AddDisk(Object& machine, Vec2 position, float scale, int order) {
    Object& disk = AddSprite(machine, "Disk", "mixing/disk", position, order).GetObject();
    disk._scale = Vec2(scale);
    return disk;
}

/// Every other bulb is lit, and they trade places.
void AddBulbs(Object& machine) {
    Object& bulbs = AddSprite(machine, "Bulbs", "mixing/machine-bulbs", {0, 0}, Front).GetObject();
    constexpr float bulbAngle = 22.5f;
    // `floor` turns the smooth value into jumps: below 1 the bulbs stand at 0 degrees, and from 1
    // on at 22.5.
    TweenValue(bulbs, 0, 2, 0.9f, {bulbs, [&bulbs](float t) { bulbs._rotation = std::floor(t) * bulbAngle; }}).Loop();
}

RandomMachine_Lever& AddLever(RandomMachine_Controller& machine) {
    Object& object = machine.GetObject().Create("Lever-Machine", {1, -0.55f});
    auto& lever = object.Add<RandomMachine_Lever>();
    WireLever(lever);
    lever._randomMachine = machine;
    lever._interactionIsEnabled = &Channels().interactionIsEnabled;
    Listen(Channels().showRandomMachineLever, lever, &RandomMachine_Lever::OnShowRandomMachineLever);

    // The box starts in its drawn-in place and has a lower order than the body, so the machine
    // covers it where they overlap.
    lever._box = AddSprite(object, "Box", "mixing/machine-lever-box", {RandomMachine_Lever::BOX_IN_POSITION, 0}, Behind)
                     .GetObject();
    // The mount hangs on the box, so the stick travels with it, and the stick's positions in
    // `LeverMotion` are measured from the mount.
    Object& mount = lever._box->Create("Mount", {0.3f, 0});
    mount._scale = Vec2(1.3f);
    lever._stick = AddLeverStick(mount, Palette::Green, Behind);

    auto& collider = object.Add<BoxCollider2D>();
    collider._size = {2.2f, 3.5f};
    // The collider sits on the lever object and not on the box, so it stays put while the box
    // slides. Its width of 2.2 around 2 covers 0.9 to 3.1, where the lever stands when it is out.
    collider._offset = {2, 0.9f};
    // `OnShowRandomMachineLever` enables it at the end of the slide out; until then a tap must not
    // reach the lever.
    collider.SetEnabled(false);
    lever._collider = collider;
    return lever;
}

}  // namespace

RandomMachine_Controller& AddRandomMachine(Scene& scene, GeneralUIButton& tick) {
    Object& object = scene.Create("RandomMachine", {0, 1.1f});
    // The group is sorted as a whole against the rest of the scene, so the small orders of the
    // parts matter just among themselves.
    object.Add<SortingGroup>()._sortingOrder = Order::Machine;
    auto& machine = object.Add<RandomMachine_Controller>();
    machine._audioBus = &App().Shared<AudioBus>();
    machine._sfxItemPop = "sfx/mixing-item-pop";
    machine._sfxItemLanded = "sfx/success";
    machine._sfxChains = "sfx/chains";
    machine._skipStateButton = tick;
    Listen(Channels().itemsCreated, machine, &RandomMachine_Controller::OnItemsCreated);
    Listen(Channels().hideRandomMachine, machine, &RandomMachine_Controller::OnHideRandomMachine);

    for (const float x : {-1.5f, 1.5f}) AddSprite(object, "Chain", "mixing/chain", {x, 2.32f}, Behind);
    // The order matters, since the controller starts each disk a second after the one before it.
    machine._disks = {AddDisk(object, {-2.35f, 0.75f}, 1.25f, Behind), AddDisk(object, {-2.3f, -0.65f}, 0.9f, Behind),
                      AddDisk(object, {-1.72f, -1.72f}, 0.55f, Front), AddDisk(object, {1.72f, -1.72f}, 0.55f, Front)};
    AddSprite(object, "Body", "mixing/machine", {0, 0}, Body);
    AddBulbs(object);
    machine._itemsParent = object.Create("Items", {0, -0.98f});
    machine._itemsParent->_scale = Vec2(0.95f);
    machine._lever = AddLever(machine);
    return machine;
}

}  // namespace TL::World::Game::ColourMixing
