/*
 * Plays particle systems with fixed settings and checks where the particles are and how many
 * remain.
 */
#include "engine/render/ParticleSystem.h"
#include "tests/support/PixelTest.h"

namespace Testing {
namespace {

using ParticleSystemTest = PixelTest;

TEST_F(ParticleSystemTest, AParticleFliesOnFromWhereItWasThrown) {
    auto& system = _scene->Create("Thrower").Add<ParticleSystem>();
    system._burst = 1;
    // Ranges whose two ends are equal leave nothing to chance: straight up at 4 units a second
    // puts the particle at (0, 2) after half a second, though the thrower has moved to x = 5.
    system._direction = {90, 90};
    system._speed = {4, 4};
    system._lifetime = {1, 1};
    system._size = {1, 1};
    system._gravity = {0, 0};
    system._drag = 0;
    system.SetStartColor(Red);
    system.Play();
    system.GetObject()._position.x = 5;
    RunSeconds(0.5f);
    EXPECT_TRUE(Matches(Shown({0, 2}), Red));
    RunSeconds(0.6f);
    EXPECT_EQ(system.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ThrowsAtItsRateForItsDuration) {
    auto& system = _scene->Create("Thrower").Add<ParticleSystem>();
    system._burst = 0;
    system._rate = 10;
    system._lifetime = {9, 9};
    system.Play();
    RunSeconds(2);
    // Throwing for the whole two seconds would give 20; with a life of nine seconds, none has
    // vanished from the count.
    EXPECT_NEAR(system.ParticleCount(), 10, 1);
    EXPECT_FALSE(system.IsPlaying());
}

}  // namespace
}  // namespace Testing
