/*
 * Converts JSON values to integers, reals and colours. The readers write the output only on
 * success and return false otherwise; the two number readers also report the reason to the
 * context, while the colour parser leaves that to its caller.
 */
#include "engine/assets/SettingsFields.h"

namespace Engine::Detail {

bool ReadInteger(const SettingsJson& j, int64_t min, int64_t max, int64_t& out, SettingsContext& c) {
    // The unsigned case comes first, because values above the int64_t maximum must be compared
    // before the cast to signed.
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > uint64_t(max)) {
            c.Error("integer out of range");
            return false;
        }
        out = int64_t(u);
        return true;
    }
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if (v < min || v > max) {
            c.Error("integer out of range");
            return false;
        }
        out = v;
        return true;
    }
    if (j.is_number_float()) {
        // A whole number written as a float is accepted: 3.0 gives 3, while 3.5 is refused. The
        // largest int64_t rounds up to 2^63 as a double, so comparing with max alone would let
        // 2^63 through to the cast.
        double d = j.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) {
            c.Error("expected an integer, got a number with a fraction");
            return false;
        }
        // Doubles above 2^63 do not convert; the range test keeps the cast defined.
        if (d < double(min) || d >= 9.2233720368547758e18 || d > double(max)) {
            c.Error("integer out of range");
            return false;
        }
        out = int64_t(d);
        return true;
    }
    c.Error("expected an integer, got " + SettingsContext::Describe(j));
    return false;
}

bool ReadReal(const SettingsJson& j, double& out, SettingsContext& c) {
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    // JSON has no literal for infinity, so it is written as a string.
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "Infinity") {
            out = std::numeric_limits<double>::infinity();
            return true;
        }
        if (s == "-Infinity") {
            out = -std::numeric_limits<double>::infinity();
            return true;
        }
    }
    c.Error("expected a number, got " + SettingsContext::Describe(j));
    return false;
}

static int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

bool ParseHexColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    // Each pass reads two digits after the '#'. "#FF8000" gives 255, 128 and 0, so about 1, 0.502
    // and 0, and alpha keeps its preset 1; nine characters add a fourth pass for alpha.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace Engine::Detail
