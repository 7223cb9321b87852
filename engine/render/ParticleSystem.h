#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

/// Sprites thrown out from its object. Lengths are in the object's own units (pixels, on a canvas), and particles
/// stay where they were thrown when the object moves within its parent.
class ParticleSystem final : public Renderer {
public:
    /// Each particle takes a random value from a range, and a random entry from a list.
    struct Range {
        float min = 0;
        float max = 0;
    };

    std::vector<SpritePtr> _sprites;
    std::vector<Color> _startColors{Color::White()};
    /// Thrown at once by `Play`.
    int _burst = 16;
    /// Thrown each second while playing.
    float _rate = 0;
    float _duration = 1;
    bool _loop = false;
    bool _playOnEnable = false;

    /// Particles start anywhere in a box of this size.
    Vec2 _area{0, 0};
    Range _direction{0, 360};
    Range _speed{2, 5};
    Range _lifetime{0.5f, 0.9f};
    /// The width of a particle.
    Range _size{0.2f, 0.4f};
    Range _spin{-180, 180};
    Vec2 _gravity{0, -4};
    /// How quickly speed is lost, per second.
    float _drag = 1;
    /// The share of its size that a particle has when it ends. It fades in the last third of its life.
    float _endScale = 0.4f;

    void SetStartColor(Color color) { _startColors = {color}; }
    void Play();
    /// Stops throwing; particles in the air live on.
    void Stop();
    bool IsPlaying() const { return _playing; }
    std::size_t ParticleCount() const { return _particles.size(); }

    void Draw(DrawList& list, const Matrix& world) override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 origin, position, velocity;
        float age, lifetime, size, rotation, spin;
        Color color;
        std::size_t sprite;
    };

    void Emit(int count);

    std::vector<Particle> _particles;
    bool _playing = false;
    float _elapsed = 0;
    float _owed = 0;
};

}  // namespace Engine
