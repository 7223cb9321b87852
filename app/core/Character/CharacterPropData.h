#pragma once

#include "core/AudioManager/AudioAssetRefernces.h"
#include "engine/render/Sprite.h"

namespace Engine {
class JsonNode;
}

namespace TL::World {

/// Left and right are the child's.
enum class CharacterPropLocation {
    Head,
    Eyes,
    Nose,
    Mouth,
    Neck,
    FootLeft,
    FootRight,
    WristLeft,
    WristRight,
    HandLeft,
    HandRight
};

enum class CharacterPropType {
    Hat,
    Glasses,
    Moustache,
    Bow,
    Tie,
    Scalf,
    Crown,
    RubberRing,
    DeelyBoppers,
    Wig,
    DaisyChain
};

/// A prop: "props/NAME", from `assets/data/props/NAME.json`. Its front, left and right pictures are pale, to be tinted.
class CharacterPropData final : public DataAsset {
public:
    std::string _propName;
    CharacterPropType _propType = CharacterPropType::Hat;
    CharacterPropLocation _propLocation = CharacterPropLocation::Head;
    AudioConfigAssetReference _voRewardFeedback;
    SpritePtr _outlineSprite, _frontSprite, _leftSprite, _rightSprite;
    /// The details that keep their own colours, to be drawn over the matching picture.
    SpritePtr _frontTrim, _leftTrim, _rightTrim;

    /// Throws `DataError`.
    static std::shared_ptr<CharacterPropData> Read(const JsonNode& json);

    const std::string& propName() const { return _propName; }
    CharacterPropType propType() const { return _propType; }
    CharacterPropLocation propLocation() const { return _propLocation; }
    const SpritePtr& frontTexture() const { return _frontSprite; }
    const SpritePtr& leftTexture() const { return _leftSprite; }
    const SpritePtr& rightTexture() const { return _rightSprite; }
    /// A cream rim with the front's trim inside it. Draw it untinted, over the front picture.
    const SpritePtr& outlineSprite() const { return _outlineSprite; }
    const AudioConfigAssetReference& voRewardFeedback() const { return _voRewardFeedback; }
};

using AssetReferenceCharacterProp = AssetReferenceTo<CharacterPropData>;

}  // namespace TL::World

namespace TL {
using World::CharacterPropData;
using World::CharacterPropLocation;
using World::CharacterPropType;
}  // namespace TL
