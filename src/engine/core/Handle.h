#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

/// Something that handles can point to, and that tweens and subscriptions can belong to.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *_alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowNullHandle(const char* type);

/// A reference that reads as null once its object is destroyed. Following a null one throws; it never crashes.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _alive(object ? static_cast<const Object*>(object)->_alive : nullptr) {}
    Handle(T& object) : Handle(&object) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return _alive && *_alive ? _object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) ThrowNullHandle(typeid(Handle).name());
        return object;
    }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};

template <class T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Object> T>
Handle(T&) -> Handle<T>;
