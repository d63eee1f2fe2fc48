#pragma once
// An RGBA colour with one byte per channel. Equality is exact.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/math/Color.h"

namespace Engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    // Each channel clamped to [0, 1], scaled to 255 and rounded half to even.
    explicit Color32(const Color& c);

    // 0..3 are r, g, b, a; other indices throw std::out_of_range.
    std::uint8_t& operator[](int index);
    std::uint8_t operator[](int index) const;
    // "RGBA(r, g, b, a)".
    std::string ToString() const;

    // Channels blended then truncated towards zero; t clamped to [0, 1]. The unclamped
    // blend saturates at 0 and 255.
    static Color32 Lerp(Color32 a, Color32 b, float t);
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);
};

constexpr bool operator==(Color32 a, Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
std::ostream& operator<<(std::ostream& os, Color32 c);

}  // namespace Engine
