#pragma once

#include <concepts>
#include <memory>

namespace Kestrune {

/// Base of whatever a `Ref` can point at or an event handler can belong to.
class Tracked {
public:
    Tracked() = default;
    /// A copy has a life of its own: handles to the original do not follow it.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

    /// Expires when this is destroyed.
    std::weak_ptr<const void> life() const { return _life; }

protected:
    ~Tracked() = default;

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef();

/// A pointer that reads as null once its target is destroyed. Following an empty one throws.
/// `T` may be incomplete wherever the handle is only declared, tested or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _life = target->life();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return _life.expired() ? nullptr : _target; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_life.expired()) ThrowEmptyRef();
        return *_target;
    }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

template <class T>
Ref(T&) -> Ref<T>;

}  // namespace Kestrune
