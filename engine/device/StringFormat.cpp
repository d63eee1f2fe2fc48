/*
 * Turns numbers into text and fills templates with items such as "{0,8:F2}". A number to be
 * formatted first becomes a Decimal, a string of digits with a point position, so rounding and
 * layout work on decimal digits and not on binary fractions. FormatNumber then chooses between
 * plain text, a standard letter format and a custom pattern, and the letters F and N are
 * themselves turned into patterns for FormatSection. Format parses the template and asks
 * FormatArg::ToString for each item, which leads back to the same number code. Bad templates and
 * unsupported letters are logged, and text still comes out.
 */
#include "engine/device/StringFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// A decimal number: value = 0.d0 d1 d2 ... x 10^point (digits without a sign).
struct Decimal {
    // Can be set for a zero as well, since -0.0 keeps its sign bit. FormatSection drops the sign
    // when the rounded result is zero.
    bool negative = false;
    std::string digits;
    // 123.45 is digits "12345" with point 3, and 0.00123 is "123" with point -2. Zero is converted
    // to empty digits and point 0.
    int point = 0;

    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// The value stays the same because point counts from the left: "1200" with point 4 becomes "12"
// with point 4.
void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// Digits and exponent of a scientific text "d.ddde[+-]x".
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    auto e = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, e);
    int exponent = e == std::string_view::npos ? 0 : std::atoi(std::string(text.substr(e + 1)).c_str());
    for (char ch : mantissa)
        if (ch >= '0' && ch <= '9') d.digits += ch;
    // The scientific form has one digit before its point, hence the + 1: "1.50e+02" gives digits
    // "150" and point 3, trimmed to "15", which is 0.15 x 10^3.
    d.point = exponent + 1;
    size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return d;
    }
    TrimTrailingZeros(d);
    return d;
}

// The value rounded to `significant` digits (custom formats work on these).
Decimal FromReal(double value, int significant) {
    bool negative = std::signbit(value);
    // The precision counts digits after the point and one stands before it, so 15 significant
    // digits need 14. Rounding here removes binary noise: 0.1 + 0.2 becomes the single digit "3"
    // with point 0.
    return FromScientific(fmt::format("{:.{}e}", std::fabs(value), significant - 1), negative);
}

Decimal FromInteger(int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude doesn't
    // fit the signed type.
    uint64_t magnitude = d.negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    d.digits = std::to_string(magnitude);
    d.point = int(d.digits.size());
    if (magnitude == 0) {
        d.digits.clear();
        d.point = 0;
    }
    return d;
}

// Rounds half away from zero to `decimals` places after the point.
void RoundTo(Decimal& d, int decimals) {
    if (d.digits.empty()) return;
    // Writes the zeros after the point out as digits, so that r below can index them. 0.00123
    // becomes "00123" with point 0; at 2 decimals it is cut to "00", which IsZero still takes as
    // zero.
    if (d.point < 0) {
        d.digits.insert(0, size_t(-d.point), '0');
        d.point = 0;
    }
    // r is the index of the first digit to drop. 2.675 at 2 decimals has digits "2675" and point
    // 1, so r is 3, the '5' rounds up and "267" becomes "268".
    long r = long(d.point) + decimals;
    if (r >= long(d.digits.size())) return;
    bool up = d.digits[size_t(r)] >= '5';
    d.digits.resize(size_t(r));
    if (up) {
        long i = r - 1;
        for (; i >= 0; --i) {
            if (d.digits[size_t(i)] == '9') {
                d.digits[size_t(i)] = '0';
            } else {
                ++d.digits[size_t(i)];
                break;
            }
        }
        // The carry ran through all kept digits, or none were kept. 9.99 at 1 decimal goes from
        // "99" to "00", then to "100" with point 2, which is 10.0. 0.6 at 0 decimals keeps nothing
        // and becomes "1" with point 1.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
}

std::string ShortestText(double value, bool isFloat) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Covers -0.0 too, so it loses its sign here.
    if (value == 0) return "0";
    char buf[64];
    // Without a precision, to_chars gives the fewest digits that read back as the same value. A
    // float must be narrowed first: 0.1f then gives "0.1" and not the longer digits of its double
    // form.
    auto res =
        isFloat ? std::to_chars(buf, buf + sizeof buf, float(std::fabs(value)), std::chars_format::scientific)
                : std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    Decimal d = FromScientific(std::string_view(buf, size_t(res.ptr - buf)), value < 0);
    int exponent = d.point - 1;
    std::string out = d.negative ? "-" : "";
    int limit = isFloat ? 7 : 15;
    // Large and small values get an exponent of at least two digits: 12300000 as a float is
    // "1.23E+07", while 1234567 stays plain. 0.0001 is still plain and 0.00001 becomes "1E-05".
    if (exponent >= limit || exponent <= -5) {
        out += d.digits[0];
        if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
        out += fmt::format("E{}{:02d}", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out;
    }
    // Three places for the point: before the digits ("1" with point -2 is "0.001"), at or past
    // their end ("12" with point 4 is "1200"), or among them ("125" with point 2 is "12.5").
    if (d.point <= 0) {
        out.append("0.").append(size_t(-d.point), '0').append(d.digits);
    } else if (size_t(d.point) >= d.digits.size()) {
        out.append(d.digits).append(size_t(d.point) - d.digits.size(), '0');
    } else {
        out.append(d.digits, 0, size_t(d.point)).append(".").append(d.digits, size_t(d.point));
    }
    return out;
}

// One token of a custom numeric format.
struct Token {
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
    // Filled for Literal only.
    std::string text;
};

std::vector<Token> Tokenize(std::string_view f) {
    std::vector<Token> tokens;
    bool seenPoint = false;
    for (size_t i = 0; i < f.size(); ++i) {
        char ch = f[i];
        switch (ch) {
            case '0':
                tokens.push_back({Token::Zero, {}});
                break;
            case '#':
                tokens.push_back({Token::Hash, {}});
                break;
            case '.':
                if (seenPoint) break;  // only the first point counts
                seenPoint = true;
                tokens.push_back({Token::Point, {}});
                break;
            case ',':
                tokens.push_back({Token::Comma, {}});
                break;
            case '%':
                tokens.push_back({Token::Percent, {}});
                break;
            case '\\':
                // The escaped character is taken as it is, so "\\#" prints '#'. A backslash at the
                // very end is dropped.
                if (i + 1 < f.size()) tokens.push_back({Token::Literal, std::string(1, f[++i])});
                break;
            case '\'':
            case '"': {
                size_t end = f.find(ch, i + 1);
                // An unclosed quote runs to the end of the section.
                if (end == std::string_view::npos) end = f.size();
                tokens.push_back({Token::Literal, std::string(f.substr(i + 1, end - i - 1))});
                i = end;
                break;
            }
            default:
                tokens.push_back({Token::Literal, std::string(1, ch)});
        }
    }
    return tokens;
}

// A ';' inside quotes or after a backslash doesn't split. Quotes and backslashes stay in the
// pieces for Tokenize to handle. The result has at least one section, even for empty input, so
// callers may read the first one unchecked.
std::vector<std::string_view> SplitSections(std::string_view f) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char ch = f[i];
        if (quote) {
            if (ch == quote) quote = 0;
        } else if (ch == '\\') {
            ++i;
        } else if (ch == '\'' || ch == '"') {
            quote = ch;
        } else if (ch == ';') {
            sections.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(f.substr(start));
    return sections;
}

// Works in two passes over the tokens: the first counts placeholders and finds grouping, the
// second prints. The number is a copy because it is scaled and rounded in between. A section
// without placeholders or a point prints only its own text.
std::string FormatSection(Decimal d, std::string_view section, bool withSign) {
    auto tokens = Tokenize(section);
    int intPlaceholders = 0, maxDecimals = 0, minDecimals = 0, intMin = 0, percents = 0;
    bool afterPoint = false, grouping = false, seenDigit = false, seenZero = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        auto& t = tokens[i];
        if (t.kind == Token::Point)
            afterPoint = true;
        else if (t.kind == Token::Percent)
            ++percents;
        else if (t.kind == Token::Zero || t.kind == Token::Hash) {
            if (afterPoint) {
                ++maxDecimals;
                // Decimals up to the last '0' are compulsory and later '#' ones optional: "0.0#0#"
                // allows 4 and needs 3.
                if (t.kind == Token::Zero) minDecimals = maxDecimals;
            } else {
                ++intPlaceholders;
                if (t.kind == Token::Zero) seenZero = true;
                // Counts integer placeholders from the first '0' on, so "#0#" prints at least two
                // digits.
                if (seenZero) ++intMin;
            }
            seenDigit = true;
        } else if (t.kind == Token::Comma && !afterPoint && seenDigit) {
            // A comma followed by another integer placeholder groups the thousands.
            for (size_t k = i + 1; k < tokens.size() && tokens[k].kind != Token::Point; ++k) {
                if (tokens[k].kind == Token::Zero || tokens[k].kind == Token::Hash) {
                    grouping = true;
                    break;
                }
            }
        }
    }
    // A percent sign multiplies by 100 by moving the point two places. This must precede the
    // rounding: 0.256 with "0%" becomes 25.6 and then "26%".
    if (!d.digits.empty()) d.point += 2 * percents;
    RoundTo(d, maxDecimals);
    // Taken after rounding, so -0.4 with "0" prints "0" and not "-0".
    bool zero = d.IsZero();

    std::string intDigits;
    if (d.point > 0) {
        intDigits = d.digits.substr(0, std::min(d.digits.size(), size_t(d.point)));
        if (intDigits.size() < size_t(d.point)) intDigits.append(size_t(d.point) - intDigits.size(), '0');
        // Zeros in front are dropped, which leaves a value below 1 with no integer digits. With
        // "#" it then prints nothing, and with "0" the placeholder supplies the zero.
        size_t lead = intDigits.find_first_not_of('0');
        intDigits = lead == std::string::npos ? std::string() : intDigits.substr(lead);
    }
    std::string decimals;
    // Fills all allowed places first, then cuts zeros down to the compulsory ones: 1.5 with
    // "0.00#" goes from "500" to "50".
    for (int k = 0; k < maxDecimals; ++k) {
        long idx = long(d.point) + k;
        decimals += (idx >= 0 && idx < long(d.digits.size())) ? d.digits[size_t(idx)] : '0';
    }
    while (int(decimals.size()) > minDecimals && decimals.back() == '0') decimals.pop_back();

    std::string out;
    int len = int(intDigits.size());
    // The weight is the number of integer digits still to the right. A comma follows weights 3, 6
    // and so on, which makes 1234567 into "1,234,567".
    auto emit = [&](char ch, int weight) {
        out += ch;
        if (grouping && weight > 0 && weight % 3 == 0) out += ',';
    };
    // Prints the digits that exceed the placeholders, so that none are lost: 1234 with "00" gives
    // "12" here and "34" from the placeholders.
    auto emitLeading = [&](int placeholders) {
        for (int k = 0; k < len - placeholders; ++k) emit(intDigits[size_t(k)], len - 1 - k);
    };
    int intIndex = 0, decIndex = 0;
    bool leadingDone = false;
    afterPoint = false;
    for (auto& t : tokens) {
        switch (t.kind) {
            case Token::Zero:
            case Token::Hash:
                if (!afterPoint) {
                    if (!leadingDone) {
                        emitLeading(intPlaceholders);
                        leadingDone = true;
                    }
                    // Lines placeholders and digits up from the right. For 7 with "000" the
                    // weights are 2, 1, 0 and idx is -2, -1, 0, so two zeros are filled in before
                    // the 7.
                    int weight = intPlaceholders - 1 - intIndex++;
                    int idx = len - 1 - weight;
                    if (idx >= 0)
                        emit(intDigits[size_t(idx)], weight);
                    else if (weight < intMin)
                        emit('0', weight);
                } else {
                    if (decIndex < int(decimals.size())) out += decimals[size_t(decIndex)];
                    ++decIndex;
                }
                break;
            case Token::Point:
                // A pattern such as ".00" has no integer placeholder, so the whole integer part is
                // printed here: 12.5 gives "12.50".
                if (!leadingDone) {
                    emitLeading(0);
                    leadingDone = true;
                }
                afterPoint = true;
                // With no decimals left the point goes as well: 5 with "0.##" is "5".
                if (!decimals.empty()) out += '.';
                break;
            case Token::Comma:
                break;
            case Token::Percent:
                out += '%';
                break;
            case Token::Literal:
                out += t.text;
                break;
        }
    }
    // The sign goes before any literal text, so -5 with "$0" is "-$5".
    if (withSign && d.negative && !zero) out.insert(0, 1, '-');
    return out;
}

std::string FormatCustom(const Decimal& d, bool isZero, std::string_view format) {
    // The section is chosen by the value before rounding. A negative one in its own section loses
    // its sign, so -5 with "0;(0)" is "(5)", and -0.4 gives "(0)". An empty second or third
    // section falls back to the first, which keeps the sign.
    auto sections = SplitSections(format);
    if (sections.size() >= 2 && d.negative && !isZero && !sections[1].empty())
        return FormatSection(d, sections[1], false);
    if (sections.size() >= 3 && isZero && !sections[2].empty()) return FormatSection(d, sections[2], false);
    return FormatSection(d, sections[0], true);
}

// A standard format is one letter and at most two digits; -1 precision when none.
bool ParseStandard(std::string_view f, char& letter, int& precision) {
    // Anything that fails here is treated as a custom pattern. A lone letter passes even if
    // FormatNumber doesn't support it, and is then logged instead of printed as a literal.
    if (f.empty() || f.size() > 3) return false;
    char ch = f[0];
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return false;
    precision = -1;
    if (f.size() > 1) {
        precision = 0;
        for (char c : f.substr(1)) {
            if (c < '0' || c > '9') return false;
            precision = precision * 10 + (c - '0');
        }
    }
    letter = char(ch >= 'a' ? ch - 32 : ch);
    return true;
}

std::string FormatNumber(const Decimal& d, bool isInteger, std::string_view format,
                         const std::string& fallback) {
    if (format.empty()) return fallback;
    char letter = 0;
    int precision = -1;
    if (ParseStandard(format, letter, precision)) {
        switch (letter) {
            case 'D':
                if (isInteger) {
                    // Zero has no digits in a Decimal, so its "0" is put back. Padding comes
                    // before the sign: -7 with "D3" is "-007".
                    std::string digits = d.digits.empty() ? "0" : d.digits;
                    if (precision > int(digits.size()))
                        digits.insert(0, size_t(precision) - digits.size(), '0');
                    if (d.negative) digits.insert(0, 1, '-');
                    return digits;
                }
                break;
            case 'F':
                // Two decimals unless a precision is given. "F0" builds "0.", whose point is not
                // printed because there are no decimals.
                return FormatSection(d, std::string("0.").append(size_t(precision < 0 ? 2 : precision), '0'),
                                     true);
            case 'N':
                return FormatSection(
                    d, std::string("#,##0.").append(size_t(precision < 0 ? 2 : precision), '0'), true);
            case 'G':
                return fallback;
            default:
                break;
        }
        Log::Errorf("Unsupported number format '{}'", format);
        return fallback;
    }
    return FormatCustom(d, d.IsZero(), format);
}

}  // namespace

std::string StringFormat::ToString(double value, std::string_view format) {
    // NaN and the infinities have no digits to lay out, so they ignore the format.
    if (!std::isfinite(value)) return ShortestText(value, false);
    return FormatNumber(FromReal(value, 15), false, format, ShortestText(value, false));
}

std::string StringFormat::ToString(float value, std::string_view format) {
    if (!std::isfinite(value)) return ShortestText(value, true);
    // Seven digits hide what widening to double reveals: 0.1f is about 0.10000000149 and comes
    // back as the single digit "1".
    return FormatNumber(FromReal(double(value), 7), false, format, ShortestText(double(value), true));
}

std::string StringFormat::ToString(int64_t value, std::string_view format) {
    return FormatNumber(FromInteger(value), true, format, std::to_string(value));
}

std::string FormatArg::ToString(std::string_view format) const {
    // The format affects numbers only. An empty argument gives empty text; strings and bools print
    // as they are.
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else
                return StringFormat::ToString(v, format);
        },
        _value);
}

std::string StringFormat::Format(std::string_view format, std::span<const FormatArg> args) {
    static constexpr int MAX_INDEX = 1000000;
    static constexpr int MAX_WIDTH = 10000;
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    auto bad = [&](size_t from, const char* why) {
        Log::Errorf("Format '{}': {} at position {}", format, why, from);
    };
    while (i < format.size()) {
        char ch = format[i];
        if (ch == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                bad(i, "a lone '}'");
                out += '}';
                ++i;
            }
            continue;
        }
        if (ch != '{') {
            out += ch;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // An item: {index[,alignment][:format]}
        size_t start = i++;
        auto skipSpaces = [&] {
            while (i < format.size() && format[i] == ' ') ++i;
        };
        skipSpaces();
        int index = 0;
        bool digits = false;
        // The limit stops reading before index can overflow an int. Digits left over then make the
        // item malformed.
        while (i < format.size() && format[i] >= '0' && format[i] <= '9' && index < MAX_INDEX) {
            index = index * 10 + (format[i++] - '0');
            digits = true;
        }
        skipSpaces();
        int width = 0;
        // An index is required, so "{}" counts as malformed.
        bool left = false, ok = digits;
        if (ok && i < format.size() && format[i] == ',') {
            ++i;
            skipSpaces();
            if (i < format.size() && format[i] == '-') {
                left = true;
                ++i;
            }
            bool widthDigits = false;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9' && width < MAX_WIDTH) {
                width = width * 10 + (format[i++] - '0');
                widthDigits = true;
            }
            ok = widthDigits;
            skipSpaces();
        }
        std::string itemFormat;
        if (ok && i < format.size() && format[i] == ':') {
            ++i;
            while (i < format.size() && format[i] != '}') {
                // A '{' inside the format ends the item as malformed, and reading resumes at that
                // brace: "{0:a{1}" prints "{0:a" and then fills "{1}".
                if (format[i] == '{') break;
                itemFormat += format[i++];
            }
        }
        if (!ok || i >= format.size() || format[i] != '}') {
            bad(start, "a malformed item");
            // The text read so far is kept in the output. i has passed the opening brace, so the
            // loop moves on.
            out += format.substr(start, i - start);
            continue;
        }
        ++i;  // the closing brace
        if (index >= int(args.size())) {
            bad(start, "an argument index beyond the arguments");
            out += format.substr(start, i - start);
            continue;
        }
        std::string text = args[size_t(index)].ToString(itemFormat);
        // The digit loop can stop as high as 99999, so the width is capped again here.
        width = std::min(width, MAX_WIDTH);
        // The width counts bytes and longer text isn't cut. 42 with "{0,5}" gets three spaces in
        // front, with "{0,-5}" three behind.
        if (int(text.size()) < width) {
            std::string pad(size_t(width) - text.size(), ' ');
            text = left ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

std::string StringFormat::Format(std::string_view format, const std::vector<std::string>& args) {
    // The list must live until Format returns, because the span only points into it.
    std::vector<FormatArg> list(args.begin(), args.end());
    return Format(format, std::span<const FormatArg>(list));
}

}  // namespace Engine
