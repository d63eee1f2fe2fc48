/*
 * Converts colours between float channels, bytes, HSV, linear and gamma space, and text. Hex text
 * goes through Color32 in both directions, so reading and writing share its 8-bit steps. The HSV
 * pair splits the hue circle into six sectors, each with its own order of channels. Parsing checks
 * the whole text before it writes its output.
 */
#include "engine/math/Color.h"

#include <cstdio>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "engine/math/Color32.h"

namespace Engine {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::string ToHex(Color color, bool withAlpha) {
    Color32 c(color);
    // Room for eight hex digits and the terminator.
    char buffer[9];
    if (withAlpha)
        std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    else
        std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
    return buffer;
}

}  // namespace

Color::Color(const Color32& c)
    : r(static_cast<float>(c.r) / 255.0f),
      g(static_cast<float>(c.g) / 255.0f),
      b(static_cast<float>(c.b) / 255.0f),
      a(static_cast<float>(c.a) / 255.0f) {}

float& Color::operator[](int index) {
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
            throw std::out_of_range("Color index out of range");
    }
}

float Color::operator[](int index) const {
    // Reuses the switch of the non-const overload. The const_cast is sound because the reference
    // is only read from.
    return const_cast<Color&>(*this)[index];
}

Color Color::Linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::Gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

std::string Color::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r),
                  static_cast<double>(g), static_cast<double>(b), static_cast<double>(a));
    return buffer;
}

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result(v, v, v, 1.0f);
    // With no saturation the colour is the grey set above and the hue does not matter.
    if (s != 0.0f) {
        float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
        // Should rounding bring sector to exactly 6, the modulo folds it back to 0, which is red
        // again; f is 0 there too.
        int index = Mathf::Clamp(Mathf::FloorToInt(sector), 0, 6) % 6;
        float f = sector - static_cast<float>(Mathf::FloorToInt(sector));
        // p is the lowest channel, q falls and t rises across the sector. For h = 0.5, s = 0.5, v
        // = 0.8, sector is 3 and f is 0, so p = 0.4 and q = 0.8, and case 3 gives (0.4, 0.8, 0.8).
        float p = v * (1.0f - s);
        float q = v * (1.0f - s * f);
        float t = v * (1.0f - s * (1.0f - f));
        switch (index) {
            case 0:
                result = {v, t, p};
                break;
            case 1:
                result = {q, v, p};
                break;
            case 2:
                result = {p, v, t};
                break;
            case 3:
                result = {p, q, v};
                break;
            case 4:
                result = {t, p, v};
                break;
            default:
                result = {v, p, q};
                break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float max = rgb.MaxColorComponent();
    float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    float delta = max - min;
    v = max;
    // Black has no saturation, and the test avoids dividing by zero.
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; 0 is reported, and the divisions by delta below are skipped.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    // Exact comparison works because max is a copy of one of the channels. On a tie the earlier
    // branch wins: yellow (1, 1, 0) takes the red branch, giving sector 1 and hue 1/6.
    if (max == rgb.r)
        sector = (rgb.g - rgb.b) / delta;
    else if (max == rgb.g)
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    else
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    h = sector / 6.0f;
    // Hues between magenta and red come out negative: magenta gives sector -1, so -1/6 becomes
    // 5/6.
    if (h < 0.0f) h += 1.0f;
}

bool Color::TryParseHtmlString(std::string_view html, Color& color) {
    if (html.empty() || html.front() != '#') return false;
    html.remove_prefix(1);
    std::size_t length = html.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) return false;
    int digits[8] = {};
    for (std::size_t i = 0; i < length; ++i) {
        std::optional<int> digit = HexDigit(html[i]);
        // Returns before color is written, so a bad digit anywhere leaves the caller's value
        // intact.
        if (!digit) return false;
        digits[i] = *digit;
    }
    // The alpha of 255 survives when the text has only three or six digits.
    int channels[4] = {0, 0, 0, 255};
    bool shortForm = length <= 4;
    std::size_t count = shortForm ? length : length / 2;
    // A short digit stands for itself doubled, and times 17 does that: A is 10, and 170 is 0xAA.
    // In the long form two digits make one byte, the first worth 16 times its value.
    for (std::size_t i = 0; i < count; ++i)
        channels[i] = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
    color = Color(Color32(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                          static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3])));
    return true;
}

std::string Color::ToHtmlStringRGB(Color color) {
    return ToHex(color, false);
}
std::string Color::ToHtmlStringRGBA(Color color) {
    return ToHex(color, true);
}

std::ostream& operator<<(std::ostream& os, Color c) {
    return os << c.ToString();
}

}  // namespace Engine
