#pragma once
// Global shader values by name. A material property that a material does not
// set itself reads the global value of that name.
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Shader {
public:
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalInt(std::string_view name, int value) { SetGlobalFloat(name, float(value)); }
    static int GetGlobalInt(std::string_view name) { return int(GetGlobalFloat(name)); }
    static void SetGlobalColor(std::string_view name, const Color& value);
    static Color GetGlobalColor(std::string_view name);
    static void SetGlobalVector(std::string_view name, const Vector4& value);
    static Vector4 GetGlobalVector(std::string_view name);
    static bool HasGlobalFloat(std::string_view name);
    static bool HasGlobalColor(std::string_view name);
    static bool HasGlobalVector(std::string_view name);
    static void ClearGlobals();
};

}  // namespace Engine
