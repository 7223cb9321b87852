/*
 * Builds the meadow out of sprites under one sorting group, from the sky forward to the poppies.
 * The camera is made first because the sky is fitted to it. Small helpers place the clouds, bands
 * and plants from fixed world positions, sizes and colours.
 */
#include "app/core/UI/MeadowBackdrop.h"

#include "app/core/UI/Decor.h"
#include "app/core/Utils/AutoRotate.h"
#include "core/General/SpriteUtils/ResizeSprite.h"

namespace TL::UI {

namespace {

constexpr float BandWidth = 19.2f;

void AddSky(Object& meadow, Camera& camera) {
    auto& fit = AddSprite(meadow, "Sky", "title/sky").GetObject().Add<Kelvara::Utils::ResizeSpriteToCamera>();
    fit._targetCamera = camera;
    // The sky may stretch out of proportion, so that it can match any screen shape.
    fit._keepAspect = false;

    Object& sun = meadow.Create("Sun", {-7.6f, 4});
    // The rotation sits on the rays alone, so the disc stays still. At 6 degrees a second, one
    // turn takes a minute.
    AddSprite(sun, "Rays", "title/sun-rays").GetObject().Add<World::AutoRotate>()._rotationSpeed = 6;
    AddSprite(sun, "Disc", "scenery/common/sun");
    AddSprite(meadow, "Rainbow", "title/rainbow", {0, -1.3f});
}

void AddCloud(Object& meadow, const char* sprite, Vec2 place, float scale, float drift) {
    Object& cloud = AddSprite(meadow, "Cloud", std::string("scenery/common/") + sprite, place).GetObject();
    cloud._scale = Vec2(scale);
    // Smaller clouds get a larger last value: scale 0.75 gives 12 and scale 0.6 gives 15.
    Drift(cloud, {drift, 0}, 9 / scale);
}

// Lays the same sprite twice, at x -19.2 and 0, one `BandWidth` apart.
void AddBand(Object& meadow, const std::string& sprite, float y) {
    for (const float x : {-BandWidth, 0.f}) AddSprite(meadow, "Band", "scenery/red/" + sprite, {x, y});
}

// Only the "Tint" sprite takes the colour; the base keeps its own, so one pair of sprites serves
// plants of many colours. Both sit under one object, which scales them together.
void AddPlant(Object& meadow, const std::string& sprite, Vec2 place, float scale, std::uint32_t colour) {
    Object& plant = meadow.Create("Plant", place);
    plant._scale = Vec2(scale);
    const std::string address = "scenery/red/" + sprite;
    AddSprite(plant, "Base", address + "/base");
    AddTintedSprite(plant, "Tint", address)._color = Color::FromHex(colour);
}

void AddLand(Object& meadow) {
    AddBand(meadow, "far-hills", -1.5f);
    AddBand(meadow, "orchard-hill", -2);
    AddPlant(meadow, "apple-tree", {-3.9f, -1.2f}, 0.45f, 0xffdb28);
    AddPlant(meadow, "cherry-tree", {4.1f, -1.2f}, 0.45f, 0xa566ea);
    // A screen taller than 4:3 sees below the ground.
    AddSprite(meadow, "Grass", "title/grass", {0, -5.3f}).GetObject().Add<Kelvara::Utils::ResizeSpriteWidthToCamera>();
    AddBand(meadow, "ground", -5.44f);
    AddPlant(meadow, "apple-tree", {-8.7f, -1.85f}, 1.05f, 0xed4557);
    AddPlant(meadow, "apple-tree", {8.9f, -1.85f}, 1, 0xf59b33);
    AddPlant(meadow, "cherry-tree", {-11.2f, -1.8f}, 0.85f, 0x3395e0);
    AddPlant(meadow, "cherry-tree", {11.2f, -1.8f}, 0.9f, 0xfb72e1);

    constexpr std::uint32_t petals[] = {0xed4557, 0xffdb28, 0x3395e0, 0xffffff, 0xa566ea, 0xf59b33, 0xfb72e1};
    for (int i = 0; i < 11; ++i) {
        // The uneven offset breaks up the 2.25 spacing: the first four land at -10.75, -9.2, -6.95
        // and -4, and the last at 11.05.
        const float x = float(i - 5) * 2.25f + (i % 3 == 0 ? 0.5f : -0.2f);
        // The colours start again after seven plants. Plant 7 has the colour of plant 0, but as an
        // odd one it is 0.7 in size, not 0.9.
        AddPlant(meadow, "poppies", {x, -5.48f}, i % 2 == 0 ? 0.9f : 0.7f, petals[std::size_t(i) % std::size(petals)]);
    }
}

}  // namespace

void AddMeadowBackdrop(Scene& scene) {
    auto& camera = scene.Create("Camera").Add<Camera>();

    Object& meadow = scene.Create("Meadow");
    meadow.Add<SortingGroup>()._sortingOrder = -100;
    AddSky(meadow, camera);
    AddCloud(meadow, "long-cloud", {-8.4f, 1.7f}, 0.75f, 0.9f);
    AddCloud(meadow, "cloud", {7.9f, 2.1f}, 0.85f, -0.7f);
    AddCloud(meadow, "cloud", {-11, 3.9f}, 0.6f, 0.8f);
    AddCloud(meadow, "long-cloud", {10.8f, 3.3f}, 0.55f, -0.8f);
    AddLand(meadow);
}

}  // namespace TL::UI
