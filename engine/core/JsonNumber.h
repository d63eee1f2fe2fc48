#pragma once
// Numbers read from JSON content and other outside files, range-checked. The
// parser keeps integers as 64 bits and reals as doubles; a plain get<int>()
// or get<float>() would truncate 3000000000 or turn 1e300 into an infinite
// float without a word. These give none instead: for a value of another type,
// an integer outside the target type (or with a fraction), or a real that is
// not finite or beyond the float range. The caller logs the file and the field
// and keeps its fallback.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

namespace Engine {

class JsonNumber {
public:
    template <std::integral T, class Json>
    static std::optional<T> Integer(const Json& j) {
        if (j.is_number_unsigned()) {
            uint64_t u = j.template get<uint64_t>();
            if (u > uint64_t(std::numeric_limits<T>::max())) return std::nullopt;
            return T(u);
        }
        if (!j.is_number_integer()) return std::nullopt;
        int64_t v = j.template get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || uint64_t(v) > uint64_t(std::numeric_limits<T>::max())) return std::nullopt;
        } else {
            if (v < int64_t(std::numeric_limits<T>::min()) || v > int64_t(std::numeric_limits<T>::max()))
                return std::nullopt;
        }
        return T(v);
    }

    template <class Json>
    static std::optional<float> Float(const Json& j) {
        if (!j.is_number()) return std::nullopt;
        double d = j.template get<double>();
        if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
            return std::nullopt;
        return float(d);
    }
};

}  // namespace Engine
