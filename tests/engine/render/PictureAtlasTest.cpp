/*
 * Places small pictures in an atlas, copies the shared texture into a render texture and inspects
 * its texels, since the pixels are read back from there.
 */
#include "engine/render/PictureAtlas.h"
#include "engine/render/Texture.h"
#include "tests/support/PixelTest.h"

namespace Testing {
namespace {

using PictureAtlasTest = PixelTest;

TEST_F(PictureAtlasTest, PicturesShareATextureAndNoneShowsWhatWasInItsRoomBefore) {
    PictureAtlas atlas;
    { const PictureAtlas::Slot gone = atlas.Place(Bitmap({30, 20}, White)); }
    // The white picture's slot has ended with its scope, so its room is free again. Both small
    // pictures fit into those 30 by 20 texels, where white left behind would be found.
    const PictureAtlas::Slot red = atlas.Place(Bitmap({10, 6}, Red));
    const PictureAtlas::Slot green = atlas.Place(Bitmap({10, 6}, Green));
    ASSERT_TRUE(red && green);
    EXPECT_EQ(red.GetTexture(), green.GetTexture());
    EXPECT_FALSE(atlas.Place(Bitmap({PictureAtlas::PageSide + 1, 10}, Red))) << "Too large to share";

    constexpr int side = PictureAtlas::PageSide;
    RenderTexture copy{Vec2i(side)};
    copy.CopyFrom(*red.GetTexture());
    const Bitmap page = copy.ReadPixels();
    // Counted from the bottom left, as the texture is.
    const auto texel = [&](Vec2i at) { return page.Pixel(at.x, side - 1 - at.y); };
    const Vec2i corner(red.Uv().min * float(side));
    EXPECT_EQ(Vec2(corner + Vec2i(10, 6)) / float(side), red.Uv().max);
    EXPECT_TRUE(Matches(texel(corner + Vec2i(5, 3)), Red));
    EXPECT_TRUE(Matches(texel(Vec2i(green.Uv().min * float(side)) + Vec2i(5, 3)), Green));
    // All around, where the first picture was.
    for (int x = -1; x <= 10; ++x) {
        // The two loops walk the frame just outside the 10 by 6 picture, corners included. It must
        // be clear, as filtering at a picture's edge can reach the texel beside it.
        for (const int y : {-1, 6}) EXPECT_EQ(texel(corner + Vec2i(x, y)).a, 0) << x << ", " << y;
    }
    for (int y = -1; y <= 6; ++y) {
        for (const int x : {-1, 10}) EXPECT_EQ(texel(corner + Vec2i(x, y)).a, 0) << x << ", " << y;
    }
}

}  // namespace
}  // namespace Testing
