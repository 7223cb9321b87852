/*
 * Builds a prop from its JSON record and loads its pictures by fixed layer names from one folder,
 * refusing a prop that lacks an essential one.
 */
#include "app/core/Character/CharacterPropData.h"

#include "engine/storage/JsonNode.h"

namespace TL::World {

std::shared_ptr<CharacterPropData> CharacterPropData::Read(const JsonNode& json) {
    auto prop = std::make_shared<CharacterPropData>();
    prop->_propName = json["propName"].As<std::string>();
    prop->_propType = json["propType"].As<CharacterPropType>();
    prop->_propLocation = json["propLocation"].As<CharacterPropLocation>();
    prop->_voRewardFeedback = json["voRewardFeedback"].Or("");

    const auto layer = [picture = json["picture"].As<std::string>()](const char* name) {
        // A picture of "props/hat" makes the front layer "props/hat/front".
        return LoadSprite(picture + "/" + name);
    };
    prop->_outlineSprite = layer("outline");
    prop->_frontSprite = layer("front");
    prop->_leftSprite = layer("left");
    prop->_rightSprite = layer("right");
    prop->_frontTrim = layer("front-trim");
    prop->_leftTrim = layer("left-trim");
    prop->_rightTrim = layer("right-trim");
    // Trims are not checked and may be null, but one missing outline, front, left or right picture
    // fails the whole prop.
    if (!prop->_outlineSprite || !prop->_frontSprite || !prop->_leftSprite || !prop->_rightSprite) {
        json["picture"].Fail("names no whole drawing of a prop");
    }
    return prop;
}

}  // namespace TL::World
