#pragma once
// An RGBA colour with float channels, nominally in [0, 1] (HDR values may exceed 1).
// Equality is approximate (like Vector4). A default-constructed Color is clear black.
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    explicit Color(const Color32& c);  // each byte / 255
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The house yellow is slightly warm: #FFEB04.
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // 0..3 are r, g, b, a; other indices throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    // Perceived brightness (Rec. 601 weights).
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // This colour, read as sRGB, converted to linear space (alpha untouched).
    Color Linear() const;
    // This colour, read as linear, converted to sRGB (alpha untouched).
    Color Gamma() const;
    // "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)".
    std::string ToString() const;

    static Color Lerp(Color a, Color b, float t);  // t clamped to [0, 1]
    static constexpr Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    // Hue, saturation and value all in [0, 1]; a hue of 1 is red again. Without hdr the
    // result is clamped to [0, 1]. Alpha is 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);

    // Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; alpha
    // defaults to opaque). On failure returns false and leaves color untouched.
    static bool TryParseHtmlString(std::string_view html, Color& color);
    // "RRGGBB" / "RRGGBBAA", upper-case hex, no '#', channels rounded like Color32.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

constexpr Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
constexpr Color operator-(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
// Channel by channel (tinting).
constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
constexpr Color operator*(Color a, float d) {
    return {a.r * d, a.g * d, a.b * d, a.a * d};
}
constexpr Color operator*(float d, Color a) {
    return {a.r * d, a.g * d, a.b * d, a.a * d};
}
constexpr Color operator/(Color a, float d) {
    return {a.r / d, a.g / d, a.b / d, a.a / d};
}
constexpr bool operator==(Color a, Color b) {
    return Vector4(a) == Vector4(b);
}
std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace Engine
