#pragma once

#include "app/core/Data/ContentType.h"
#include "characters/CharacterType.h"
#include "core/Core.h"

namespace TL::World::Pathway {

/// What a place looks like, and how it answers the character's touch.
class ItemDisplayBase : public Component {
public:
    /// Only for show: the profile decides what is completed on the next visit.
    bool _completed = false;
    /// Shown only once the silly things are unlocked.
    bool _isSilly = false;
    CharacterType _character = CharacterType::None;
    Color _color;
    ContentType _contentType = ContentType::None;
    Ref<Object> _newContentStar;
    float _animationDuration = 2;

    virtual bool isSilly() const { return _isSilly; }
    virtual bool isCompleted() const { return _completed; }
    virtual bool isInteractable() const { return true; }
    /// How long the answer to the next touch will last.
    virtual float animationDuration() const { return _completed ? 0.25f : _animationDuration; }
    ContentType contentType() const { return _contentType; }

    virtual void Init(bool completed) {
        _completed = completed;
        if (_newContentStar) _newContentStar->SetActive(!completed);
    }
    virtual void Interaction() {}
};

}  // namespace TL::World::Pathway
