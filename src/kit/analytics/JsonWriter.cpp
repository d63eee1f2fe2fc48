/*
 * Turns a property map or a single value into JSON by appending to one string that is passed down
 * by reference. Write starts that string empty; AppendMap sends keys through AppendString and
 * values through AppendValue, which returns to AppendMap for a nested map, so the recursion goes
 * as deep as the maps are nested. AppendString decodes UTF-8 and writes back ASCII only, so the
 * result reads the same in any ASCII-compatible encoding. No state is kept between calls.
 */
#include "kit/analytics/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace OrvantSDK {
namespace {
void AppendUnit(std::string& out, unsigned unit) {
    static const char* hex = "0123456789abcdef";
    out += "\\u";
    // Takes four bits at a time from the top: 0xE9 gives 0, 0, e, 9. Bits above the lowest 16 are
    // dropped, so the caller must pass a single UTF-16 unit.
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(unit >> shift) & 0xF];
}

void AppendCodePoint(std::string& out, uint32_t cp) {
    if (cp >= 32 && cp <= 126) {
        out += char(cp);
    } else if (cp > 0xFFFF) {
        cp -= 0x10000;
        AppendUnit(out, 0xD800 + (cp >> 10));
        AppendUnit(out, 0xDC00 + (cp & 0x3FF));
    } else {
        AppendUnit(out, cp);
    }
}

// Decodes one UTF-8 sequence at text[i]; 0 when the bytes there are not valid UTF-8.
size_t DecodeUtf8(std::string_view text, size_t i, uint32_t& cp) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = b(i);
    size_t length;
    uint32_t min;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        // Reached by continuation bytes without a lead, by 0xC0 and 0xC1, which could only begin
        // overlong forms of ASCII, and by 0xF5 and above, which would exceed U+10FFFF.
        return 0;
    }
    // Must precede the loop, which reads length - 1 more bytes without a bounds check of its own.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The bit pattern alone does not prove validity: E0 80 80 decodes to 0, below the minimum
    // 0x800 of three bytes, and ED A0 80 decodes to the surrogate 0xD800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

// The type decides the digits: 0.1f as a float gives "0.1", but widened to double it would give
// "0.10000000149011612". Hence a template and not one function for double.
template <class F>
std::string ShortestText(F value) {
    if (!std::isfinite(value)) return {};
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string JsonWriter::FloatText(float value) {
    return ShortestText(value);
}
std::string JsonWriter::FloatText(double value) {
    return ShortestText(value);
}

void JsonWriter::AppendString(std::string& out, std::string_view text) {
    out += '"';
    // No step in the loop header: the short escapes advance by one byte at the bottom, the default
    // case by the length of the decoded sequence.
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                uint32_t cp = 0;
                size_t length = DecodeUtf8(text, i, cp);
                if (length == 0) {
                    AppendUnit(out, 0xFFFD);
                    length = 1;
                } else {
                    AppendCodePoint(out, cp);
                }
                i += length;
                continue;
            }
        }
        ++i;
    }
    out += '"';
}

void JsonWriter::AppendValue(std::string& out, const PropertyMap::Value& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                out += std::to_string(v);
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                std::string text = FloatText(v);
                out += text.empty() ? "null" : text;
            } else if constexpr (std::is_same_v<T, std::string>) {
                AppendString(out, v);
            } else {
                // Only the shared pointer to a nested map is left here. A new alternative in the
                // variant would also land in this branch and needs its own case above.
                if (v)
                    AppendMap(out, *v);
                else
                    out += "null";
            }
        },
        value.Get());
}

void JsonWriter::AppendMap(std::string& out, const PropertyMap& map) {
    out += '{';
    bool first = true;
    for (auto& [key, value] : map) {
        if (!first) out += ',';
        first = false;
        AppendString(out, key);
        out += ':';
        AppendValue(out, value);
    }
    out += '}';
}

std::string JsonWriter::Write(const PropertyMap& map) {
    std::string out;
    AppendMap(out, map);
    return out;
}

std::string JsonWriter::Write(const PropertyMap* map) {
    return map ? Write(*map) : std::string("null");
}

std::string JsonWriter::Write(const PropertyMap::Value& value) {
    std::string out;
    AppendValue(out, value);
    return out;
}

}  // namespace OrvantSDK
