#pragma once

#include <memory>

#include <glib-object.h>

/// Owns what a GLib-style function frees.
template <typename T, auto Free = g_object_unref>
using GlibOwned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
