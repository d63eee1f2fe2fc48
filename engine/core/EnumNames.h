#pragma once
// Enumerations with value names, declared from one list. A list macro names
// each value and its number once:
//
//   #define GAME_DIRECTIONS(X) X(Left, 0) X(Right, 1)
//   ENGINE_ENUM_WITH_NAMES(Direction, GAME_DIRECTIONS)
//
// declares `enum class Direction { Left = 0, Right = 1 }` and
// `EnumNames(Direction)`, the name/value pairs in list order that the
// settings loader reads enum fields by. `Engine::EnumValueName(value)` gives a
// value's name (empty for a value the list lacks) and `Engine::EnumFromName<E>`
// the value of a name. Any enum that declares `EnumNames` works with both.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#define ENGINE_ENUM_VALUE_(name, value) name = value,
#define ENGINE_ENUM_PAIR_(name, value) std::pair{#name, EngineEnumType_::name},

#define ENGINE_ENUM_WITH_NAMES(Enum, LIST)          \
    enum class Enum { LIST(ENGINE_ENUM_VALUE_) };   \
    constexpr auto EnumNames(Enum) {                \
        using EngineEnumType_ = Enum;               \
        return std::array{LIST(ENGINE_ENUM_PAIR_)}; \
    }

namespace Engine {

template <class E>
constexpr const char* EnumValueName(E value) {
    for (const auto& [name, v] : EnumNames(E{}))
        if (v == value) return name;
    return "";
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [n, v] : EnumNames(E{}))
        if (name == n) return v;
    return std::nullopt;
}

}  // namespace Engine
