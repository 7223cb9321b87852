#include "app/content/Game-OrderOfTheHues/WheelFlower.h"

#include "app/content/Game-OrderOfTheHues/Garden.h"
#include "app/core/UI/Decor.h"
#include "app/core/UI/Particles.h"
#include "app/core/Utils/AutoRotate.h"

namespace TL::World::GameOrderOfTheHues {
namespace {

constexpr Vec2 HeadPosition{0, 0.9f};
/// The segments are drawn from just outside the face out to 3. A drop counts well out on the petals and a little way
/// into either neighbour, but not on the face, where every segment meets.
constexpr float FaceRadius = 0.82f;
constexpr float DropRadius = 3.65f;
constexpr float DropMarginDegrees = 6;

/// `degrees` run clockwise from the top.
Vec2 Towards(float degrees) {
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

/// A band of the ring, out along the rim and back along the face.
std::vector<Vec2> DropArea(float middle, float span) {
    constexpr int steps = 8;
    const float width = span + 2 * DropMarginDegrees;
    const auto edge = [&](int i) { return Towards(middle + width * (float(i) / steps - 0.5f)); };
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) points.push_back(edge(i) * DropRadius);
    for (int i = steps; i >= 0; --i) points.push_back(edge(i) * FaceRadius);
    return points;
}

SegmentDropZone& AddSegment(Object& layout, int index, int count) {
    const float span = 360.f / float(count);
    const float middle = span * float(index);
    // A narrow segment has room only near the rim.
    const Vec2 centre = Towards(middle) * (1.7f + 0.05f * float(count));
    Object& segment = layout.Create(fmt::format("Segment-{}", index + 1));
    auto& zone = segment.Add<SegmentDropZone>();

    Object& picture = segment.Create("Picture");
    picture._rotation = -middle;
    const std::string drawing = fmt::format("hues/segment-{}", count);
    zone._innerSprite = AddSprite(picture, "Inner", drawing + "/tint", {0, 0}, Order::Segments);
    AddSprite(picture, "Outline", drawing + "/overlay", {0, 0}, Order::SegmentMarks);

    Object& mark = AddSprite(segment, "Empty", "hues/empty", centre, Order::SegmentMarks).GetObject();
    mark._scale = Vec2(std::min(1.f, 6.f / float(count)));
    Breathe(mark, Vec2(1.1f), 0.7f);
    zone._emptyMark = mark;

    zone._collider = segment.Add<PolygonCollider2D>();
    zone._collider->_points = DropArea(middle, span);
    zone._collider->SetEnabled(false);
    zone._particles = AddPaintDrops(segment, Color::White(), centre);
    zone._particles->_burst = 30;
    zone._particles->_speed = {5, 11};
    // A Tintling's origin is between its feet; far enough out, it leaves its neighbours and the face in view.
    zone._characterPosition = segment.Create("Character", Towards(middle) * 2.6f - Vec2(0, 0.9f));
    return zone;
}

StateMachine& AddLayouts(Object& disc) {
    auto& layouts = disc.Create("Layouts").Add<StateMachine>();
    for (int count = FewestHues; count <= MostHues; ++count) {
        Object& layout = layouts.AddState(std::to_string(count));
        auto& group = layout.Add<SegmentGroup>();
        for (int index = 0; index < count; ++index) group._zones.emplace_back(AddSegment(layout, index, count));
    }
    return layouts;
}

void AddFace(Object& head) {
    Object& face = head.Create("Face").Create("Nod");
    Sway(face, 5, 1.6f);
    for (const std::string layer : {"base", "asleep", "awake", "laughing"}) {
        AddSprite(face, layer, "hues/face/" + layer, {0, 0}, Order::Face)
            .GetObject()
            .SetActive(layer == "base" || layer == "awake");
    }
}

ParticleSystem& AddSpinSpray(Object& head) {
    auto& spray = AddConfetti(head);
    spray.GetObject()._name = "Spray";
    spray._sortingOrder = Order::Stem;  // It flies out from behind the petals.
    spray._burst = 30;
    spray._rate = 90;
    spray._loop = true;
    spray._area = {3, 3};
    spray._direction = {0, 360};
    spray._speed = {8, 13};
    spray._gravity = {0, -3};
    spray._lifetime = {1, 1.5f};
    return spray;
}

}  // namespace

ColorWheel& AddWheelFlower(Scene& scene, OrderOfTheHuesData& data) {
    AddSprite(scene.Root(), "Pot", "hues/pot", {0, -5.1f}, Order::Pot);
    Object& object = scene.Create("Wheel");
    AddSprite(object, "Stem", "hues/stem", {0, -4}, Order::Stem);
    Object& head = object.Create("Head", HeadPosition);
    auto& petals = AddSprite(head.Create("Petals"), "Ring", "hues/petals", {0, 0}, Order::Petals);
    petals._isRound = true;
    petals.GetObject().Add<AutoRotate>()._rotationSpeed = 3;
    Object& disc = head.Create("Disc");
    AddSprite(disc, "Rim", "hues/rim", {0, 0}, Order::Segments);
    AddFace(head);

    auto& animator = object.Add<Animator>("animations/hues-wheel");
    auto& wheel = object.Add<ColorWheel>();
    wheel._data = &data;
    wheel._segmentStateMachine = AddLayouts(disc);
    wheel._particles = AddSpinSpray(head);
    wheel._audioBus = &App().Shared<AudioBus>();
    wheel._sfxSwooshUp = "sfx/swoosh-up";
    wheel._sfxSpin = "sfx/spin";

    animator.BindEvent("Bloom", wheel, [&wheel] { wheel._audioBus->DispatchPlay("sfx/colour-magic"); });
    return wheel;
}

}  // namespace TL::World::GameOrderOfTheHues
