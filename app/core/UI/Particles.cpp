/*
 * Sets up particle presets on new child objects and fits them to where they will be shown. Each
 * preset is written in world units and passes through `FitToSurroundings` last, which either puts
 * it in front of the world or turns its lengths into canvas pixels. A field changed afterwards on
 * a canvas is therefore in pixels.
 */
#include "app/core/UI/Particles.h"

#include "engine/ui/Canvas.h"

namespace TL::UI {

namespace {

constexpr int WorldSortingOrder = 900;

// A shape may be named more than once, and each mention takes a slot in the list. "sparkle" fills
// two of the three slots in the sparkles, so an even pick shows it twice as often as the star.
ParticleSystem& AddBurst(Object& parent, const char* name, Vec2 position, std::initializer_list<const char*> shapes) {
    auto& particles = parent.Create(name, position).Add<ParticleSystem>();
    for (const char* shape : shapes) particles._sprites.push_back(LoadSprite(std::string("ui/particles/") + shape));
    return particles;
}

/// The presets are written in world units.
ParticleSystem& FitToSurroundings(ParticleSystem& particles) {
    // The canvas is looked for now, so `parent` must already be in its place under one.
    if (!particles.GetObject().GetInParents<Canvas>()) {
        particles._sortingOrder = WorldSortingOrder;
        return particles;
    }
    // Sparkles with speeds of 2.5 to 7 and sizes of 0.3 to 0.65 become 250 to 700 and 30 to 65.
    // Drag, lifetime, angles and spin hold no length and stay as they are.
    constexpr float pixelsPerUnit = 100;
    for (auto* range : {&particles._speed, &particles._size}) {
        *range = {range->min * pixelsPerUnit, range->max * pixelsPerUnit};
    }
    particles._area *= pixelsPerUnit;
    particles._gravity *= pixelsPerUnit;
    return particles;
}

}  // namespace

ParticleSystem& AddSparkles(Object& parent, Vec2 position) {
    auto& sparkles = AddBurst(parent, "Sparkles", position, {"sparkle", "sparkle", "star"});
    sparkles._startColors = {Palette::Yellow, Palette::Yellow, Color::FromHex(0xffec9a), Color::White()};
    sparkles._burst = 20;
    sparkles._area = {0.6f, 0.6f};
    sparkles._speed = {2.5f, 7};
    sparkles._drag = 3;
    sparkles._gravity = {0, -1.5f};
    sparkles._lifetime = {0.6f, 1.1f};
    sparkles._size = {0.3f, 0.65f};
    return FitToSurroundings(sparkles);
}

ParticleSystem& AddConfetti(Object& parent, Vec2 position) {
    auto& confetti = AddBurst(parent, "Confetti", position, {"paper", "paper", "streamer", "star", "dot"});
    confetti._startColors = {Palette::Red,  Palette::Orange, Palette::Yellow, Palette::Green,
                             Palette::Blue, Palette::Purple, Palette::Pink};
    confetti._burst = 110;
    confetti._area = {3, 0.5f};
    // A fan of 150 degrees centred on 90, which is straight up.
    confetti._direction = {15, 165};
    confetti._speed = {5, 19};
    confetti._drag = 2;
    confetti._gravity = {0, -7};
    confetti._lifetime = {1.6f, 2.6f};
    confetti._size = {0.3f, 0.55f};
    confetti._spin = {-420, 420};
    confetti._endScale = 0.8f;
    return FitToSurroundings(confetti);
}

ParticleSystem& AddPaintDrops(Object& parent, Color colour, Vec2 position) {
    auto& drops = AddBurst(parent, "PaintDrops", position, {"drop", "dot"});
    drops.SetStartColor(colour);
    drops._burst = 18;
    drops._area = {0.4f, 0.2f};
    drops._direction = {20, 160};
    drops._speed = {3.5f, 8};
    // Twice the pull on the confetti, for a short splash: without drag, a drop sent straight up at
    // 8 stops rising after about 0.57 seconds.
    drops._gravity = {0, -14};
    drops._lifetime = {0.55f, 0.9f};
    drops._size = {0.24f, 0.46f};
    drops._spin = {-90, 90};
    return FitToSurroundings(drops);
}

}  // namespace TL::UI
