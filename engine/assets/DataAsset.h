#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace Engine {

/// Anything that lives outside the scenes and is shared between them: a record, a channel, a sprite.
class DataAsset : public Referable {
public:
    /// The address it was loaded from; empty for one made in code.
    std::string _address;

    /// When first loaded.
    virtual void OnEnable() {}
    /// When its last holder lets go, or the app ends.
    virtual void OnDisable() {}
};

}  // namespace Engine
