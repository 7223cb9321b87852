/*
 * Lets an agent walk and a camera follow its target through stretches of engine time, and checks
 * where each comes to rest against its limits.
 */
#include "engine/navigation/CameraFollow.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Navigation = EngineTest;

TEST_F(Navigation, AgentWalksAtItsSpeedToTheNearestWalkablePoint) {
    Object& walker = _scene->Create("Walker");
    auto& agent = walker.Add<NavAgent>();
    agent._walkableArea = {{0, 0}, {8, 6}};
    agent._speed = 5;

    // The goal lies outside the area and becomes its corner (8, 6), 10 units away. At a speed of 5
    // the walker is halfway, at (4, 3), after one second, and there before 2.2 seconds are over.
    agent.SetDestination({50, 9});
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(Vec2(walker._position), Vec2(4, 3)), 0, 0.1f);
    RunSeconds(1.2f);
    EXPECT_NEAR(glm::distance(Vec2(walker._position), Vec2(8, 6)), 0, agent._stoppingDistance);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Vec2(0));

    agent.SetDestination({0, 0});
    // Warp moves the walker to the nearest point of the area, (3, 0), and drops the path;
    // otherwise it would have walked on towards the origin.
    agent.Warp({3, -7});
    RunSeconds(1);
    EXPECT_EQ(Vec2(walker._position), Vec2(3, 0));
}

TEST_F(Navigation, CameraGlidesAfterItsTargetAndNeverLooksPastItsBounds) {
    Object& target = _scene->Create("Target", {1, 3});
    auto& camera = _scene->Create("Camera").Add<Camera>();
    auto& follow = camera.GetObject().Add<CameraFollow>();
    follow._targets = {target};
    follow._bounds = {{0, -2}, {50, 2}};

    // Goes there at once instead of gliding. The target is at x = 1, but the view's left edge
    // stops at the bounds' 0.
    follow.CentreOnTargets();
    EXPECT_NEAR(camera.View().min.x, 0, 0.001f);
    EXPECT_NEAR(camera.View().Centre().y, 0, 0.001f);

    target._position.x = 25;
    RunFrames(2);
    EXPECT_LT(camera.View().Centre().x, 15);
    RunSeconds(3);
    EXPECT_NEAR(camera.View().Centre().x, 25, 0.01f);

    target._position.x = 90;
    RunSeconds(4);
    EXPECT_NEAR(camera.View().max.x, 50, 0.01f);
}

}  // namespace
}  // namespace Testing
