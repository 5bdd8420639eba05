#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

/// Owns every singleton of one launch, so that nothing survives into the next. Main thread only.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// The one `T`, made on first use when it can be; otherwise it must have been installed.
    template <class T>
    static T& Get() {
        if (_slot<T>) return *_slot<T>;
        if constexpr (std::is_default_constructible_v<T>) {
            return Install(std::make_unique<T>());
        } else {
            ThrowMissing(typeid(T).name());
        }
    }

    /// The one `T`, or null while nobody has needed it.
    template <class T>
    static T* Find() {
        return _slot<T>;
    }

    /// Makes `service` the one `T`. Services end in the reverse order of their installation.
    template <class T>
    static T& Install(std::unique_ptr<T> service) {
        T& installed = *service;
        Adopt(std::move(service), [] { _slot<T> = nullptr; });
        _slot<T> = &installed;
        return installed;
    }

private:
    struct Entry {
        std::shared_ptr<void> Service;
        void (*Forget)();
    };

    static void Adopt(std::shared_ptr<void> service, void (*forget)());
    [[noreturn]] static void ThrowMissing(const char* type);

    template <class T>
    static inline T* _slot = nullptr;
    static inline Services* _current = nullptr;

    std::vector<Entry> _entries;
};
