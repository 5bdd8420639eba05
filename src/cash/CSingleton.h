#pragma once

#include "engine/core/Services.h"

/// The base of a plain object that is made on first use.
template <class T>
class CSingleton {
public:
    static T& Instance() { return Services::Get<T>(); }
};
