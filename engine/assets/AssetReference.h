#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/LoadHandle.h"

namespace Engine {

/// Names an asset, a template or a scene by its address, and remembers the handle of its own last load. A copy is
/// the same reference (see `IsSameAs`) but holds nothing until it loads.
class AssetReference {
public:
    AssetReference() = default;
    AssetReference(std::string address);
    AssetReference(const char* address) : AssetReference(std::string(address)) {}
    AssetReference(const AssetReference& other) : _address(other._address), _identity(other._identity) {}
    AssetReference& operator=(const AssetReference& other);

    const std::string& Address() const { return _address; }
    /// Names something. Whether that exists shows when it is loaded.
    bool IsValid() const { return !_address.empty(); }
    /// Names the same asset.
    bool operator==(const AssetReference& other) const { return _address == other._address; }
    /// Is this very reference or a copy of it, not merely another with the same address.
    bool IsSameAs(const AssetReference& other) const { return IsValid() && _identity == other._identity; }

    LoadHandle LoadAsync() const;
    const LoadHandle& Handle() const { return _handle; }
    void ReleaseAsset() const { _handle.Release(); }

private:
    std::string _address;
    std::uint64_t _identity = 0;
    mutable LoadHandle _handle;
};

/// A reference that says what kind of asset it names.
template <class T>
class AssetReferenceTo final : public AssetReference {
public:
    using AssetReference::AssetReference;

    /// Null until this reference's own load has succeeded with a `T`.
    std::shared_ptr<T> Asset() const { return Handle().template Result<T>(); }
};

}  // namespace Engine
