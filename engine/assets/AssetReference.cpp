/*
 * Gives each reference made from an address a number of its own, which copies take over, and loads
 * through the library while keeping the handle.
 */
#include "engine/assets/AssetReference.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Application.h"

namespace Engine {

AssetReference::AssetReference(std::string address) : _address(std::move(address)) {
    static std::uint64_t lastIdentity = 0;
    _identity = ++lastIdentity;
}

AssetReference& AssetReference::operator=(const AssetReference& other) {
    if (this == &other || IsSameAs(other)) return *this;
    _address = other._address;
    _identity = other._identity;
    // Drops the hold on the former asset; the new one is not loaded until LoadAsync.
    _handle = {};
    return *this;
}

LoadHandle AssetReference::LoadAsync() const {
    return _handle = App().Assets().Load(_address);
}

}  // namespace Engine
