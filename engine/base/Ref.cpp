#include "engine/base/Ref.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Engine {
namespace {

/// A slot's generation moves on when its owner dies, which is what turns old ids null.
struct Slots {
    std::vector<std::uint32_t> generations{1};  // Slot 0 is never handed out, and never matches the default id.
    std::vector<std::uint32_t> free;
};

Slots& GetSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

bool InstanceId::IsAlive() const {
    return GetSlots().generations[slot] == generation;
}

Referable::Referable() {
    Slots& slots = GetSlots();
    if (slots.free.empty()) {
        slots.free.push_back(std::uint32_t(slots.generations.size()));
        slots.generations.push_back(1);
    }
    _instanceId = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Referable::~Referable() {
    Slots& slots = GetSlots();
    ++slots.generations[_instanceId.slot];
    slots.free.push_back(_instanceId.slot);
}

void AbortOnNullRef() {
    std::fputs("A null Ref was followed.\n", stderr);
    std::abort();
}

}  // namespace Engine
