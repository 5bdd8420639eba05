#pragma once

#include <cstdint>
#include <string_view>

/// The values of `Node::Layer`.
namespace Layers {

constexpr int kDefault = 0;
/// Models inside a screen: their canvas draws them, in its own order.
constexpr int kCanvasCamera = 1;
constexpr int kShare = 2;

constexpr std::uint32_t Mask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0; }

/// -1 for an unknown name.
constexpr int FromName(std::string_view name) {
    if (name == "Default") return kDefault;
    if (name == "Canvas Camera") return kCanvasCamera;
    if (name == "Share") return kShare;
    return -1;
}

}  // namespace Layers
