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
    /// Whether it can be used without work that would hold up a frame. A picture is not until it is decoded.
    virtual bool IsReady() const { return true; }
};

}  // namespace Engine
