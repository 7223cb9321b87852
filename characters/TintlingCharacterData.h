#pragma once

#include <string>

#include "characters/CharacterType.h"
#include "core/Core.h"

namespace TL::Character {

/// Labels a character's object with its colour.
class TintlingCharacterData final : public Component {
public:
    CharacterType _characterType = CharacterType::None;
    std::string _id;

    CharacterType characterType() const { return _characterType; }
    void UpdateID() { _id = EnumName(_characterType); }
};

}  // namespace TL::Character
