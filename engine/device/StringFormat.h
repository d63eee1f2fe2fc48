#pragma once
// The composite formatter and number formats the game's texts use, with the
// invariant culture ('.' as the decimal separator, ',' as the group separator):
//
//   StringFormat::Format("{0:0}:{1:00}", 4, 5)   -> "4:05"
//   StringFormat::ToString(1.235, "#.##")        -> "1.24"
//
// Composite items: {index[,alignment][:format]}; "{{" and "}}" are literal braces.
// Numbers without a format: integers in decimal; floats and doubles in the
// shortest text that reads back to the same value, in exponent form
// ("1E+15", "1.5E-05") from 1e15 (floats 1e7) up and from 1e-5 down.
// Custom numeric formats: '0' (digit or zero), '#' (digit if any), '.' (the
// decimal point), ',' between integer placeholders (group by thousands), '%'
// (times 100), quoted 'text' or "text", '\' escapes, other characters as
// they stand, and up to three sections "positive;negative;zero". Standard
// formats: D<n>, F<n>, N<n>, G. Rounding is half away from zero on the value's
// decimal form (15 significant digits for a double, 7 for a float); a negative
// value that rounds to zero shows no sign.
// Nothing throws: a malformed format or a missing argument logs an error and
// the item is written as it stands.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/FormatArg.h"

namespace Engine {

class StringFormat {
public:
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
    static std::string Format(std::string_view format, const std::vector<std::string>& args);
    template <class... A>
    static std::string Format(std::string_view format, const A&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        return Format(format, std::span<const FormatArg>(list, sizeof...(A)));
    }

    static std::string ToString(double value, std::string_view format = {});
    static std::string ToString(float value, std::string_view format = {});
    static std::string ToString(int64_t value, std::string_view format = {});
    static std::string ToString(int value, std::string_view format = {}) {
        return ToString(int64_t(value), format);
    }
};

}  // namespace Engine
