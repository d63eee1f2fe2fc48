#pragma once
// One value given to StringFormat::Format: an integer, a float, a double, a
// text, a boolean, or nothing (formats as the empty text).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T v)
        : _value(int64_t(v)) {}
    FormatArg(bool v) : _value(v) {}
    FormatArg(float v) : _value(v) {}
    FormatArg(double v) : _value(v) {}
    FormatArg(std::string v) : _value(std::move(v)) {}
    FormatArg(std::string_view v) : _value(std::string(v)) {}
    FormatArg(const char* v) : _value(std::string(v ? v : "")) {}

    // The value's text under a format (the part after ':' in "{0:00}"); empty for the default.
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<std::monostate, int64_t, float, double, std::string, bool> _value;
};

}  // namespace Engine
