/*
 * Formats a colour as hex after converting it to 8-bit channels, so a channel of 0.5 comes out as
 * 80.
 */
#include "kit/core/LogColor.h"

#include <fmt/format.h>

#include "engine/math/Color32.h"

namespace OrvantSDK {

std::string LogColor::ColorToHex(const Engine::Color& color) {
    Engine::Color32 c(color);
    return fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

}  // namespace OrvantSDK
