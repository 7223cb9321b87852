#pragma once

#include "core/Core.h"

namespace TL::World::Core::Utils {

/// One value that the components of an activity share. It lasts for the run, so a scene sets it when it starts.
template <class T>
class SharedValue final : public DataAsset {
public:
    T Value() const { return _value; }
    void SetValue(T value) { _value = value; }

private:
    T _value{};
};

using BoolSO = SharedValue<bool>;
using IntSO = SharedValue<int>;

}  // namespace TL::World::Core::Utils

namespace TL {
using World::Core::Utils::BoolSO;
using World::Core::Utils::IntSO;
}  // namespace TL
