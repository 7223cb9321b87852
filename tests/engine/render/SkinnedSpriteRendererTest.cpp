/*
 * Checks that a sprite's corners are placed in the world by its bones, blended by weight, and that
 * there are none to give once a bone has been destroyed.
 */
#include "engine/render/SkinnedSpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using SkinnedSpriteRendererTest = EngineTest;

TEST_F(SkinnedSpriteRendererTest, CornersFollowTheirBonesUntilOneIsGone) {
    Object& hip = _scene->Create("Hip", {10, 0});
    Object& knee = _scene->Create("Knee", {10, 4});
    knee._rotation = 90;
    auto& renderer = _scene->Create("Leg", {-7, -7}).Add<SkinnedSpriteRenderer>();
    renderer._bones = {hip, knee};
    renderer._sprite = std::make_shared<Sprite>();
    renderer._sprite->_quad = {{-1, 0}, {1, 2}};
    renderer._sprite->_skin = {.bones = {"Hip", "Knee"},
                               .bindPoses = {Matrix(1), MakeTransform({0, -2})},
                               .blendWeights = {{}, {}, {.bones = {1, 0}}, {.bones = {0, 1}, .weights = {0.5f, 0.5f}}}};

    const auto corners = renderer.SkinnedCorners();
    ASSERT_TRUE(corners);
    // The third corner follows the knee alone: the bind pose takes (1, 2) to (1, 0), and a quarter
    // turn about (10, 4) makes that (10, 5). The fourth is halfway between the hip's (9, 2) and
    // the knee's (10, 3). The renderer's own position adds nothing.
    const Vec2 expected[] = {{9, 0}, {11, 0}, {10, 5}, {9.5f, 2.5f}};
    for (std::size_t i = 0; i < corners->size(); ++i) EXPECT_LT(glm::distance((*corners)[i], expected[i]), 1e-4f) << i;

    knee.Destroy();
    RunFrames();
    EXPECT_FALSE(renderer.SkinnedCorners());
}

}  // namespace
}  // namespace Testing
