
/*
 * Paints on a real canvas and checks the pixels, the files it leaves and the meshes and materials
 * it borrows. A test usually opens a page, picks a brush, draws with Tap or Stroke and runs
 * frames, because snapshots and returned meshes are only settled as frames pass. Files live in the
 * test's data folder, the page under Store and its thumbnail under Icons, and Open() reads them
 * back, so damage is placed there before the page is opened.
 */
#include "engine/storage/Files.h"
#include "painting/Drawing/PaintingMeshPool.h"
#include "painting/Utils/PaintingMaterialCache.h"
#include "painting/Utils/PaintingTextureUtil.h"
#include "tests/painting/PaintingTest.h"
#include "tests/support/NamedPipe.h"

namespace Testing {
namespace {

using Canvases = PaintingTest;

TEST_F(Canvases, APictureIsTheSameAfterSavingAndReloadingAndHasNoDarkFringe) {
    // Without a transparent page there would be no partly clear pixels in the file, and so no
    // fringe to look for.
    const auto transparent = [](PaintingPageCanvas& page) { page._isTransparrent = true; };
    Open(transparent);
    _canvas->_autoSave = _canvas->_saveThumbnail = true;
    Use("SprayBrush");
    Stroke({-120, 90}, {100, 20});
    const Bitmap painted = Picture();
    Open(transparent);  // At once, while the snapshot is still being written.
    const auto saved = Bitmap::Load(_dataFolder.Path() / "Store/page.png");
    ASSERT_TRUE(saved);
    EXPECT_EQ(Bitmap::Load(_dataFolder.Path() / "Icons/page.jpg").value().Size(), Vec2i(440, 330));

    const Bitmap reloaded = Picture();
    int faint = 0;
    for (int y = 0; y < CanvasSize.y; ++y) {
        for (int x = 0; x < CanvasSize.x; ++x) {
            const Color pixel = saved->Pixel(x, y);
            // Stands before the skip below, so even the faintest pixels must survive the reload
            // unchanged.
            ASSERT_EQ(reloaded.Pixel(x, y), painted.Pixel(x, y));
            if (pixel.a < 0.05f) continue;
            // With the alpha set aside the colour must still be full red; a soft edge blended with
            // black would give a darker red here.
            ASSERT_TRUE(Near(pixel.WithAlpha(1), Red));
            faint += pixel.a < 0.5f;
        }
    }
    // Proves that the spray left a soft edge at all; without faint pixels the colour check would
    // have had little to judge.
    EXPECT_GT(faint, 1000);
}

TEST_F(Canvases, SnapshotsAreTakenOnlyWhenDueAndOnceAFrame) {
    Open();
    int saves = 0;
    _canvas->Event_Saved.Bind(*this, [&] { ++saves; });
    Use("FeltPenBrush");
    Tap({0, 0});
    EXPECT_EQ(saves, 0);

    // Two requests within one frame must end in a single save.
    _logic->CreateSnapshot(true);
    _logic->CreateSnapshot(true);
    RunFrames(3);
    EXPECT_EQ(saves, 1);

    _canvas->_autoSave = true;
    _canvas->BeginLine(7, {50, 50});
    Tap({0, 0});
    EXPECT_EQ(saves, 1) << "another line is still being drawn";
    _canvas->BeginLine(7, {60, 50});
    RunFrames(3);
    EXPECT_EQ(saves, 2) << "beginning a line that is still going ends it";
}

TEST_F(Canvases, ASnapshotThatCannotBeWrittenIsLoggedAndPaintingGoesOn) {
    Open();
    _canvas->_autoSave = true;
    _canvas->Event_Saved.Bind(*this, [] { ADD_FAILURE() << "Nothing was saved."; });
    // A folder with a file in it takes the place of the temporary file, so the snapshot cannot be
    // written there.
    const auto inTheWay = _canvas->saveFilePath().string() + ".tmp/earlier";
    ASSERT_EQ(WriteFile(inTheWay, "kept"), WriteResult::Done);
    Use("FeltPenBrush");
    Tap({0, 0});
    Tap({100, 0});
    RunFrames();
    EXPECT_TRUE(TakeErrors("could not be written"));
    // The second tap comes after the first one has asked for a snapshot, so its red shows that the
    // failure did not stop the brush.
    EXPECT_EQ(At({100, 0}), Red);
    // What stood in the way of the temporary file is left where it was, with its content.
    EXPECT_EQ(ReadFile(inTheWay), "kept");
}

TEST_F(Canvases, WhatIsNoPictureGivesAClearCanvasAndIsKeptAsideForTheNextSnapshot) {
    const std::string png = Bitmap(CanvasSize, Red).EncodePng();
    const std::filesystem::path file = _dataFolder.Path() / "Store/page.png";
    std::optional<NamedPipe> pipe;
    // Each entry puts something unusable where the saved page belongs. The order counts: the first
    // one gets the plain .corrupt name, whose bytes are compared after the loop.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut short", [&] { ASSERT_EQ(WriteFile(file, png.substr(0, png.size() / 2)), WriteResult::Done); }},
        {"cut shorter", [&] { ASSERT_EQ(WriteFile(file, png.substr(0, 100)), WriteResult::Done); }},
        {"a folder", [&] { ASSERT_EQ(WriteFile(file / "earlier", "kept"), WriteResult::Done); }},
        {"larger than any page",
         [&] {
             // One pixel too wide and only one high, so it is the side that breaks the limit and
             // not the number of pixels.
             const Vec2i tooWide{PaintingCanvasController::LargestPicture.x + 1, 1};
             ASSERT_EQ(WriteFile(file, Bitmap(tooWide, Red).EncodePng()), WriteResult::Done);
         }},
        {"a named pipe", [&] { pipe.emplace(file); }},
    };
    int kept = 0;
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        make();
        Open();
        EXPECT_EQ(CountOtherThan(Color::White()), 0);
        // The first is kept as page.png.corrupt, the second as page.png.corrupt.2 and so on up to
        // .corrupt.5; no earlier one may be overwritten.
        const std::string keptAs = file.string() + (++kept == 1 ? ".corrupt" : fmt::format(".corrupt.{}", kept));
        // Asks for the status of the entry itself, which works for folders and pipes too and opens
        // nothing.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(keptAs))) << keptAs;
    }
    EXPECT_EQ(ReadFile(file.string() + ".corrupt"), png.substr(0, png.size() / 2));
    // Opening a pipe to read normally blocks until someone writes, so the app has to tell what it
    // is without waiting on it.
    EXPECT_FALSE(pipe->WasWaitedOn());

    Use("FeltPenBrush");
    Tap({0, 0});
    _logic->CreateSnapshot(true);
    RunFrames(3);
    // Canvas points count from the middle and pixels from a corner, so the tap at {0, 0} lands on
    // pixel (200, 150). The name is free again, and the new page is written there.
    EXPECT_EQ(Bitmap::Load(file).value().Pixel(200, 150), Red);
}

TEST_F(Canvases, AFileWhereAFolderGoesAndAFolderWhereTheThumbnailGoesAreSetAside) {
    // Here a plain file has the name of the folder that pages are saved in, and below a folder has
    // the name of the thumbnail.
    ASSERT_EQ(WriteFile(_dataFolder.Path() / "Store", "not a folder"), WriteResult::Done);
    ASSERT_EQ(WriteFile(_dataFolder.Path() / "Icons/page.jpg/earlier", "kept"), WriteResult::Done);
    Open();
    _canvas->_saveThumbnail = true;
    Use("FeltPenBrush");
    Tap({0, 0});
    _logic->CreateSnapshot(true);
    RunFrames(3);
    EXPECT_TRUE(Bitmap::Load(_dataFolder.Path() / "Store/page.png"));
    EXPECT_TRUE(Bitmap::Load(_dataFolder.Path() / "Icons/page.jpg"));
    // Both obstacles are moved away whole: the file keeps its text and the folder keeps the file
    // inside it.
    EXPECT_EQ(ReadFile(_dataFolder.Path() / "Store.corrupt"), "not a folder");
    EXPECT_EQ(ReadFile(_dataFolder.Path() / "Icons/page.jpg.corrupt/earlier"), "kept");
}

TEST_F(Canvases, ClearingCompletesOnce) {
    Open();
    Use("FeltPenBrush");
    Tap({0, 0});
    int cleared = 0;
    _canvas->ClearCanvas({*this, [&] { ++cleared; }});
    // More frames than the clearing needs, so that a second call of the callback would be counted
    // too.
    RunFrames(3);
    EXPECT_EQ(CountOtherThan(Color::White()), 0);
    EXPECT_EQ(cleared, 1);
}

TEST_F(Canvases, TheOutlineFixesTheSize) {
    // The canvas is the outline's pixels divided by pixels per unit, without the fraction: 1001 /
    // 100 gives 10, and 1001 / 2 = 500.5 gives 500.
    for (const auto& [pixelsPerUnit, expected] :
         {std::pair(100.f, Vec2i(10, 20)), {1.f, {1001, 2002}}, {2.f, {500, 1001}}}) {
        Open([&](PaintingPageCanvas& page) {
            page._saveAndLoad = false;
            page._outlineSprite =
                Sprite::FromTexture(std::make_shared<RenderTexture>(Vec2i(1001, 2002)), pixelsPerUnit);
        });
        EXPECT_EQ(_canvas->renderTexture()->Size(), expected);
    }
    const auto texture = Utils::PaintingTextureUtil::CreateRenderTexture({100, 50});
    // A wanted size of 99.2 by 49.5 still fits the 100 by 50 texture, so the same one comes back
    // and no new one is made.
    EXPECT_EQ(Utils::PaintingTextureUtil::UpdateRenderTextureSize(texture, {99.2f, 49.5f}), texture);

    // A page without an outline logs an error, but must open and take a tap all the same.
    Open([](PaintingPageCanvas& page) { page._outlineSprite = nullptr; });
    EXPECT_TRUE(TakeErrors("An outline texture hasnt been set"));
    Use("FeltPenBrush");
    Tap({0, 0});
}

TEST_F(Canvases, MeshesKnowTheirPlaceOnTheCanvasAndComeBackAFrameLater) {
    Open();
    Use("FeltPenBrush");
    const PaintingBrushContext line(*_canvas, _logic->lineConfig());
    auto& pool = _app->Shared<PaintingMeshPool>();
    const std::size_t free = pool.FreeCount();

    const Mesh& turned = pool.GetMesh(line, {.Size = {40, 30}, .Offset = {100, 0}, .Rotation = 90}, {});
    // Turned by 90 degrees, the 40 by 30 swatch reaches 15 sideways and 20 up or down, so with the
    // offset its first corner lies at (115, -20). As a share of the 400 by 300 canvas, counted
    // from 0.5 in the middle, that is about (0.7875, 0.4333).
    EXPECT_LT(glm::distance(turned.vertices[0].uv2, Vec2(0.5f + 115 / 400.f, 0.5f - 20 / 300.f)), 1e-5f);
    const Mesh& smallest = pool.GetMesh(line, {.Size = {100, 100}, .Scale = 0}, {});
    // Vertices 0 and 4 are opposite corners. A scale of 0 would leave no area, so the size is held
    // at 1 by 1.
    EXPECT_EQ(smallest.vertices[4].position - smallest.vertices[0].position, Vec2(1, 1));

    pool.RelaseMeshes();
    // Released meshes still count as taken until a frame has run.
    EXPECT_EQ(pool.FreeCount(), free - 2);
    RunFrames();
    EXPECT_EQ(pool.FreeCount(), free);
}

TEST_F(Canvases, TheMaterialCacheKeepsFivePairsFirstInFirstOut) {
    Open();
    const PaintingBrushContext line(*_canvas, _logic->lineConfig());
    auto& cache = _app->Shared<Utils::PaintingMaterialCache>();
    const Material materials[3]{Material("a"), Material("b"), Material("c")};
    const std::shared_ptr<Texture> textures[2]{_canvas->regionTexture(), _canvas->renderTexture()};
    // Six pairs from three materials and two textures: pair 0 is "a" with the first texture, pair
    // 3 is "b" with the second, pair 5 is "c" with the second.
    const auto get = [&](int pair) { return cache.GetMaterial(line, materials[pair / 2], textures[pair % 2]); };

    auto swatchMaterial = get(0);
    // Pair 0 is also held here, as a swatch would hold it; pair 1 is only watched, so it lives
    // just as long as the cache keeps it.
    const std::weak_ptr<Material> first = swatchMaterial, second = get(1);
    for (int pair = 0; pair < 5; ++pair) {
        EXPECT_EQ(get(pair)->_shader, materials[pair / 2]._shader);
        EXPECT_EQ(get(pair)->GetTexture("_RegionTex"), textures[pair % 2].get());
    }
    EXPECT_EQ(get(0), swatchMaterial);
    get(5);
    // Pair 5 is the sixth and pushes out pair 0, the first in, although it was asked for a moment
    // ago: use does not renew a place. Pair 1 must still be the very same copy.
    EXPECT_EQ(get(1), second.lock());
    // Being pushed out does not destroy a material that a swatch still holds; it goes with the
    // last holder.
    EXPECT_FALSE(first.expired());
    swatchMaterial.reset();
    EXPECT_TRUE(first.expired());
}

TEST_F(Canvases, PairsWhoseIdsWouldSumAlikeGetCopiesOfTheirOwn) {
    Open();
    const PaintingBrushContext line(*_canvas, _logic->lineConfig());
    auto& cache = _app->Shared<Utils::PaintingMaterialCache>();
    std::vector<std::unique_ptr<Material>> materials;
    std::vector<std::shared_ptr<Texture>> textures;
    // Forty of each are enough for two sums to meet: 17 steps up in one id and 31 down in the
    // other cancel out, as 31 * 17 = 17 * 31.
    for (int i = 0; i < 40; ++i) {
        materials.push_back(std::make_unique<Material>(fmt::format("m{}", i)));
        textures.push_back(std::make_shared<Texture>(Bitmap({1, 1})));
    }
    // A key made as 31 a + 17 b from the two ids is the same for many such pairs.
    const auto key = [&](std::size_t m, std::size_t t) {
        return 31 * materials[m]->Id().slot + 17 * textures[t]->Id().slot;
    };
    std::map<std::uint32_t, std::pair<std::size_t, std::size_t>> seen;
    std::optional<std::array<std::pair<std::size_t, std::size_t>, 2>> alike;
    for (std::size_t m = 0; m < materials.size() && !alike; ++m) {
        for (std::size_t t = 0; t < textures.size() && !alike; ++t) {
            // try_emplace leaves an existing entry alone, so on a clash it still names the earlier
            // pair with that sum.
            const auto [earlier, isNew] = seen.try_emplace(key(m, t), m, t);
            if (!isNew) alike = {{earlier->second, {m, t}}};
        }
    }
    // Without a clashing pair the loop below would have nothing to prove.
    ASSERT_TRUE(alike);
    // Asked for one after the other: a cache that went by the sum alone would hand the second pair
    // the copy made for the first.
    for (const auto& [m, t] : *alike) {
        const auto copy = cache.GetMaterial(line, *materials[m], textures[t]);
        EXPECT_EQ(copy->_shader, materials[m]->_shader);
        EXPECT_EQ(copy->GetTexture("_RegionTex"), textures[t].get());
    }
}

TEST_F(Canvases, EveryPagesRegionsMeetUnderItsLinesAndNowhereElse) {
    int pages = 0;
    for (const auto& folder : std::filesystem::directory_iterator(_app->AssetFolder() / "art/pages")) {
        SCOPED_TRACE(folder.path().filename().string());
        ++pages;
        const Bitmap outline = Bitmap::Load(folder.path() / "outline.png").value();
        const Bitmap regions = Bitmap::Load(folder.path() / "regions.png").value();
        int bare = 0, open = 0, borders = 0, bordersInTheOpen = 0;
        for (int y = 0; y < regions.Size().y; ++y) {
            // Starts at 1 because each pixel is compared with its left neighbour; the first column
            // is therefore not counted.
            for (int x = 1; x < regions.Size().x; ++x) {
                bare += regions.Pixel(x, y).a == 0;
                open += outline.Pixel(x, y).a == 0;
                if (regions.Pixel(x, y) == regions.Pixel(x - 1, y)) continue;
                ++borders;
                bordersInTheOpen += outline.Pixel(x, y).a < 0.9f;
            }
        }
        EXPECT_EQ(bare, 0);
        EXPECT_GT(open, regions.Size().x * regions.Size().y / 2);
        EXPECT_GT(borders, 3000);
        // Fewer than one border pixel in a hundred may lie where the outline's alpha is below 0.9.
        // The division drops the fraction: 3550 borders allow at most 34.
        EXPECT_LT(bordersInTheOpen, borders / 100) << "only scraps too small to be regions are shared out in the open";
    }
    // An empty or missing set of pages must not pass for a good one.
    EXPECT_GE(pages, 3);
}

}  // namespace

}  // namespace Testing
