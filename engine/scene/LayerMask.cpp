/*
 * Keeps one table of 32 layer names, built on first use, and turns names into indices and masks. A
 * layer's index is also its bit in a mask.
 */
#include "engine/scene/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace Engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so with the built-in names an empty name would otherwise
    // match slot 3.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (n[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[size_t(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // Unknown names add nothing. "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::Define(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::Errorf("Layer index {} is out of range", layer);
        return;
    }
    // Replaces an earlier name; if two slots share one, NameToLayer returns the lower index.
    Names()[size_t(layer)] = std::move(name);
}

void LayerMask::ResetDefinitions() {
    auto& n = Names();
    n = {};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

}  // namespace Engine
