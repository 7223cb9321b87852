/*
 * Writes a page to PNG twice with one PictureWriter and checks the files' pixels and the reuse of
 * memory.
 */
#include <gtest/gtest.h>

#include "engine/render/PictureWriter.h"
#include "engine/storage/TemporaryFolder.h"

namespace Testing {
namespace {

using namespace Engine;

TEST(PictureWriterTest, WritesWhatItReadAndPutsThePictureItIsGivenBackToUse) {
    const TemporaryFolder folder;
    PictureWriter writer;
    Bitmap page({6, 4}, Color::FromBytes(200, 40, 90));
    page.SetPixel(1, 0, Color::FromBytes(10, 220, 30, 128));
    writer.Pixels().Assign(page);

    // Start begins a write and Finish ends it, handing back the picture that was written, so both
    // it and the file can be compared with the page.
    writer.Start(folder.Path() / "page.png");
    PictureWriter::Outcome first = writer.Finish();
    EXPECT_TRUE(first.failed.empty());
    const auto written = Bitmap::Load(folder.Path() / "page.png");
    ASSERT_TRUE(written);
    for (const Bitmap* picture : {&written.value(), static_cast<const Bitmap*>(&first.picture)}) {
        EXPECT_EQ(picture->Pixel(0, 0), page.Pixel(0, 0));
        // The translucent pixel may be off by a rounding step, unlike the opaque one.
        EXPECT_NEAR(picture->Pixel(1, 0).g, page.Pixel(1, 0).g, 0.01f);
    }

    // The address is noted before the picture is moved away. The second write must use the same
    // memory, and without a new Assign it still finds the page in Pixels.
    const std::uint8_t* memory = first.picture.Data();
    writer.Recycle(std::move(first.picture));
    writer.Start(folder.Path() / "again.png");
    const PictureWriter::Outcome second = writer.Finish();
    EXPECT_EQ(second.picture.Data(), memory);
    EXPECT_EQ(second.picture.Pixel(0, 0), page.Pixel(0, 0));
}

}  // namespace
}  // namespace Testing
