#pragma once
// Layers by index (0..31) and name, and masks of them.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    LayerMask() = default;
    constexpr LayerMask(int value) : _value(value) {}
    int Value() const { return _value; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (_value & (1 << layer)) != 0; }
    operator int() const { return _value; }

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
    static void Define(int layer, std::string name);
    // Back to the built-in layers: Default 0, TransparentFX 1, Ignore Raycast 2, Water 4, UI 5.
    static void ResetDefinitions();
    static constexpr int EVERYTHING = -1;

private:
    int _value = 0;
};

}  // namespace Engine
