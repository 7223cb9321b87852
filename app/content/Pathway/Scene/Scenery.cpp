/*
 * Builds a pathway's scenery from its JSON: a sky, then layers that slide with the camera and hold
 * a repeated band, single pieces or both. `ColourOnMeeting` and `AddMotion` serve the places as
 * well. The first ties a grey sprite to the reward for the meeting, and the second hands an object
 * to a component that moves it on every update.
 */
#include "app/content/Pathway/Scene/Scenery.h"

#include "app/content/Pathway/Data/PathwayData.h"
#include "app/content/Pathway/Items/PathwayColouredItem.h"
#include "app/content/Pathway/Scene/HubLayout.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/UI/Decor.h"
#include "characters/TintlingColours.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Camera.h"

namespace TL::World::Pathway {

namespace {

constexpr float BandWidth = 19.2f;
/// Every pathway's ground hides the sky below this.
constexpr float SkyBottom = -2.8f;

/// Slides a layer along with the camera, so that it seems far away.
class Parallax final : public Component {
public:
    /// 1 is fixed to the ground, and 0 to the screen.
    float _factor = 1;

protected:
    void OnLateUpdate() override {
        // Worked out afresh from the camera and not added up, so no error gathers. With a factor
        // of 0.25 and the camera 8 to the right of the middle, the layer moves 6 and so slips only
        // 2 across the screen.
        GetObject()._position.x = (1 - _factor) * (Camera::MainView().Centre().x - HubBounds.Centre().x);
    }
};

class GentleMotion final : public Component {
public:
    // The pose is taken once, here, so place and scale the object before adding this. Later
    // changes to the value that the motion drives are overwritten.
    GentleMotion(Motion motion, const Object& object)
        : _motion(motion), _position(object._position), _scale(object._scale) {}

protected:
    void OnUpdate() override {
        Object& object = GetObject();
        // Neighbours start at different points of their swing.
        const auto swing = [&](double period) {
            return float(std::sin(glm::radians(360.0) * App().Time() / period + _position.x * 1.7 + _position.y));
        };
        switch (_motion) {
            case Motion::sway: object._rotation = 2.5f * swing(3.7); break;
            case Motion::bob: object._position.y = _position.y + 0.07f * swing(2.9); break;
            case Motion::drift: object._position.x = _position.x + 0.6f * swing(19); break;
            case Motion::spin: object._rotation = float(std::fmod(App().Time() * -14, 360)); break;
            case Motion::twinkle: object._scale = _scale * (0.88f + 0.16f * swing(1.9)); break;
        }
    }

private:
    Motion _motion;
    Vec3 _position;
    Vec2 _scale;
};

void AddSky(Object& parent, const JsonNode& json) {
    const Rect whole = HubBounds.Grown({HubBounds.Size().x, 0});
    const Color top = json["top"].As<Color>();
    // The gradient starts at `SkyBottom`, so its lower colour is the one that a gradient over the
    // full height would have there. If the bounds ran from -6 to 6, that would be 3.2 / 12, or
    // 27%, of the way to the top colour.
    const Color low = Mix(json["bottom"].As<Color>(), top, (SkyBottom - whole.min.y) / whole.Size().y);

    AddGradient(parent, "Sky", {{whole.min.x, SkyBottom}, whole.max}, low, top, SkyOrder);
}

void AddBand(Object& layer, const JsonNode& json) {
    // Goes on until a copy centred on `x` would begin past the right end: with the end at 45,
    // copies stand at -19.2, 0, 19.2 and 38.4.
    for (float x = -BandWidth; x < HubBounds.max.x + BandWidth / 2; x += BandWidth) {
        AddSprite(layer, "Band", json["sprite"].As<std::string>(), {x, json["y"].As<float>()});
    }
}

void AddPiece(Object& layer, const JsonNode& json, CharacterType pathway) {
    const auto sprite = json["sprite"].As<std::string>();
    Object& piece = layer.Create(sprite.substr(sprite.rfind('/') + 1), {json["x"].As<float>(), json["y"].As<float>()});
    piece._scale = Vec2(json["flip"].Or(false) ? -1 : 1, 1) * json["scale"].Or(1.f);
    // Comes after the scale, which the motion keeps as its rest pose; otherwise a twinkle would
    // undo the flip and the size.
    if (json["motion"]) AddMotion(piece, json["motion"].As<Motion>());
    if (!json["tinted"].Or(false)) {
        piece.Add<SpriteRenderer>()._sprite = LoadSprite(sprite);
        return;
    }
    const auto addIfDrawn = [&](const char* name, const char* part) {
        if (App().Assets().Contains(sprite + part)) AddSprite(piece, name, sprite + part);
    };
    addIfDrawn("Base", "/base");
    ColourOnMeeting(AddSprite(piece, "Tint", sprite + "/tint"), pathway,
                    json["colour"].Or(TintlingColours::CharacterTypeToColor(pathway)));
    addIfDrawn("Overlay", "/overlay");
}

}  // namespace

void AddScenery(Scene& scene, CharacterType pathway) {
    const auto json = JsonNode::FromFile(App().AssetFolder() / "data/scenery" / (AddressName(pathway) + ".json"));
    Object& scenery = scene.Create("Scenery");
    AddSky(scenery, json["sky"]);

    int depth = 0;
    for (const JsonNode& row : json["layers"].Items()) {
        Object& layer = scenery.Create(fmt::format("Layer-{}", ++depth));
        // `depth` is already 1 for the first layer, which puts it over the sky. Front and back
        // layers share the count, so a third layer in front gets `ForegroundOrder` + 3.
        layer.Add<SortingGroup>()._sortingOrder = (row["front"].Or(false) ? ForegroundOrder : SkyOrder) + depth;
        layer.Add<Parallax>()._factor = row["parallax"].As<float>();
        if (row["band"]) AddBand(layer, row["band"]);
        for (const JsonNode& piece : row["pieces"].Items()) AddPiece(layer, piece, pathway);
    }
}

void ColourOnMeeting(SpriteRenderer& tint, CharacterType pathway, Color colour) {
    tint._color = Uncoloured;
    auto& item = tint.GetObject().Add<PathwayColouredItem>();
    item._profileData = &App().Shared<ProfileData>();
    item._targetCharacter = pathway;
    item._targetReward = RewardForMeeting(pathway);
    item._targetColor = colour;
    item._renderers = {tint};
    // Comes last, so that the item is filled in before a reward can reach it.
    Listen(App().Shared<ProfileChannels>().onProgressReward, item, &PathwayColouredItem::UE_RewardUnlocked);
}

void AddMotion(Object& object, Motion motion) {
    object.Add<GentleMotion>(motion, object);
}

}  // namespace TL::World::Pathway
