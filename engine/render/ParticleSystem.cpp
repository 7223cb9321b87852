/*
 * Throws particles in bursts and at a steady rate, moves them in each late update and draws them
 * as fading quads. Playing governs only the throwing: particles already in the air move and age
 * until their lifetime ends or the component is disabled.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Application.h"

namespace Engine {

namespace {

/// Where the object is within its parent.
Vec2 PlaceOf(const Object& object) {
    return object.LocalMatrix()[2];
}

}  // namespace

void ParticleSystem::Play() {
    _playing = true;
    _elapsed = 0;
    _owed = 0;
    Emit(_burst);
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Draw(DrawList& list, const Matrix& world) {
    if (_particles.empty()) return;
    const Object* parent = GetObject().Parent();
    const Matrix parentWorld = parent ? parent->WorldMatrix() : Matrix(1);
    const Vec2 place = PlaceOf(GetObject());

    for (const Particle& particle : _particles) {
        // The index was chosen at the throw, so it is checked against the list as it is now.
        // Without a sprite, a plain unit square is drawn.
        const Sprite* sprite = particle.sprite < _sprites.size() ? _sprites[particle.sprite].get() : nullptr;
        const Rect bounds = sprite ? sprite->_bounds : Rect::Around({0, 0}, {1, 1});
        const Rect quad = sprite ? sprite->_quad : bounds;

        const float life = particle.age / particle.lifetime;
        // Dividing by the sprite's width makes `size` the width drawn: size 0.4 with an end scale
        // of 0.4 is 0.28 wide at half its life.
        const float scale = particle.size * glm::mix(1.f, _endScale, life) / bounds.Size().x;
        const float fade = std::min(1.f, 3 * (1 - life));

        Matrix thrownFrom = world;
        // Undoes the object's movement since the throw: thrown at x = 2 with the object now at 5,
        // the particle shifts by -3 in the parent's units. The zero keeps the parent's translation
        // out.
        thrownFrom[2] += parentWorld * Vec3(particle.origin - place, 0);
        list.AddQuad({quad.min - bounds.Centre(), quad.max - bounds.Centre()},
                     thrownFrom * MakeTransform(particle.position, particle.rotation, Vec2(scale)),
                     sprite ? sprite->_texture.get() : nullptr, particle.color.WithAlpha(particle.color.a * fade),
                     sprite ? sprite->_uv : Rect{{0, 0}, {1, 1}});
    }
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable) Play();
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = App().DeltaTime();
    // Exponential decay loses the same share of speed over a second however it is split into
    // frames.
    const float keptSpeed = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + _gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Leaves only particles younger than their lifetime, so `Draw` never sees a life of 1 or more.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!_playing) return;
    // Carries the fraction over: a rate of 10 over 0.25 s owes 2.5, so 2 are thrown and 0.5 waits.
    // Throwing after the movement lets new particles start at age 0.
    _owed += _rate * seconds;
    Emit(int(_owed));
    _owed -= std::floor(_owed);

    _elapsed += seconds;
    if (_elapsed < _duration) return;
    _playing = _loop;
    _elapsed = 0;
    if (_loop) Emit(_burst);
}

void ParticleSystem::OnDisable() {
    _playing = false;
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    RandomSource& random = App().Random();
    const auto within = [&](Range range) { return random.Float(range.min, range.max); };
    const auto indexInto = [&](const auto& list) { return std::size_t(random.Int(0, int(list.size()))); };

    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(within(_direction));
        const float spin = within(_spin);
        // The lifetime is kept above zero because `Draw` divides by it. Positions are centred on
        // the object: an area 4 wide gives x from -2 to 2.
        _particles.push_back({
            .origin = PlaceOf(GetObject()),
            .position = _area * Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * within(_speed),
            .age = 0,
            .lifetime = std::max(within(_lifetime), 0.001f),
            .size = within(_size),
            // What does not spin, such as a note or a drop, stays upright.
            .rotation = spin * random.Float(),
            .spin = spin,
            .color = _startColors.empty() ? Color::White() : _startColors[indexInto(_startColors)],
            .sprite = indexInto(_sprites),
        });
    }
}

}  // namespace Engine
