#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

/// Names one `Referable` for as long as it lives. The default id names nothing.
struct InstanceId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const InstanceId&) const = default;
};

/// Base of everything that a `Ref` can point at and that a `Callback` can belong to.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    InstanceId Id() const { return _instanceId; }

private:
    InstanceId _instanceId;
};

[[noreturn]] void AbortOnNullRef();

/// A non-owning handle that turns null when its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _id(target.Id()) {}
    Ref(T* target) : _target(target), _id(target ? target->Id() : InstanceId{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _id.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_id.IsAlive()) AbortOnNullRef();
        return *_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    InstanceId _id;
};

}  // namespace Engine
