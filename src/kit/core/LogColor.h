#pragma once
// Colour constants for the kit logger's optional colour argument.
#include <string>

#include "engine/math/Color.h"

namespace OrvantSDK {

class LogColor {
public:
    static constexpr const char* Red = "#FF0000";
    static constexpr const char* Black = "#000000";
    static constexpr const char* Blue = "#0000FF";
    static constexpr const char* Green = "#00FF00";
    static constexpr const char* Cyan = "#00FFFF";
    static constexpr const char* Gray = "#808080";
    static constexpr const char* Magenta = "#FF00FF";
    static constexpr const char* White = "#FFFFFF";
    static constexpr const char* Yellow = "#FFEB04";

    // "#RRGGBB" in upper-case hexadecimal; alpha is ignored.
    static std::string ColorToHex(const Engine::Color& color);
};

}  // namespace OrvantSDK
