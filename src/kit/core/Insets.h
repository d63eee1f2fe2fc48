/*
 * Holds four edge distances, zero by default, with a readable text form; two values are equal only
 * when all four edges match.
 */
#pragma once
// Window insets in pixels.
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace OrvantSDK {

struct Insets {
    int32_t Top = 0, Right = 0, Bottom = 0, Left = 0;
    std::string ToString() const {
        return fmt::format("Top: {}, Right: {}, Bottom: {}, Left: {}", Top, Right, Bottom, Left);
    }
    friend bool operator==(const Insets&, const Insets&) = default;
};

}  // namespace OrvantSDK
