/*
 * Converts float colours to bytes, and blends, indexes and prints byte colours. Both lerps go
 * through Blend, which cuts the fraction off, whereas conversion from Color rounds in ToByte, so
 * 127.5 ends as 127 in a blend but as 128 in a conversion.
 */
#include "engine/math/Color32.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

std::uint8_t Blend(std::uint8_t a, std::uint8_t b, float t) {
    float value = static_cast<float>(a) + static_cast<float>(b - a) * t;
    // Both range checks must precede the cast, which is undefined for a float outside the byte
    // range.
    if (!(value > 0.0f)) return 0;  // also NaN
    if (value >= 255.0f) return 255;
    return static_cast<std::uint8_t>(value);
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::uint8_t& Color32::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Color32 index out of range");
    }
}

std::uint8_t Color32::operator[](int index) const {
    // Shares the switch and its throw; the byte is returned by value, so no writable reference
    // leaves a const object.
    return const_cast<Color32&>(*this)[index];
}

std::string Color32::ToString() const {
    // The longest text, four channels of 255, takes 24 characters plus the terminator.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "RGBA(%d, %d, %d, %d)", r, g, b, a);
    return buffer;
}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

std::ostream& operator<<(std::ostream& os, Color32 c) {
    return os << c.ToString();
}

}  // namespace Engine
