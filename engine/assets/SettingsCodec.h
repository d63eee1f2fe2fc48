/*
 * Turns one JSON value into one typed C++ value, with the reader chosen at compile time from the
 * type of the field. Control comes in from SettingsFields::Field or the loader, reaches a codec's
 * Read, and recurses for containers, curves and nested records. On the way down each member or
 * element adds its segment to the path in the shared SettingsContext, so an error names the exact
 * spot. Most codecs build their result in a local and assign it at the end, which keeps the
 * fallback intact on failure; a nested record is instead filled in place, field by field.
 */
#pragma once
// How each field type of a settings record is read from JSON. A specialisation
// SettingsCodec<T> has
//   static bool Read(const SettingsJson& json, T& value, SettingsContext& context);
// which reports problems through the context and leaves `value` unchanged
// (the fallback) when it returns false. Other modules add their own types by
// specialising it (LocalizedString does).
//
// JSON forms:
//   int, int64        an integer (a number with a zero fraction is accepted), range-checked
//   float, double     a number, or "Infinity" / "-Infinity" (curve steps use infinite tangents)
//   bool              true / false
//   std::string       a string
//   enums             a name (when the enum declares EnumNames, below) or its number
//   Vector2/3/4, Vector2Int, Vector3Int, Quaternion
//                     {"x":..,"y":..} (missing components keep the fallback) or [x, y, ...]
//   Color             {"r","g","b","a"}, [r, g, b(, a)] or "#RRGGBB" / "#RRGGBBAA"
//   Color32           {"r","g","b","a"} or [r, g, b(, a)] with integers 0..255
//   Keyframe          {"time","value","inTangent","outTangent"} or [time, value(, in, out)]
//   AnimationCurve    [keys...] or {"keys": [...], "preWrapMode": .., "postWrapMode": ..}
//   AssetReference    the address as a string ("" or null for none); an address that
//                     names no asset and no template is an error
//   std::vector<T>    an array; an element that fails keeps a fresh T
//   std::map<std::string, T>  an object; an entry that fails keeps a fresh T
//   records           an object (a nested settings record)
//
// Enum names: declare, in the enum's namespace,
//   constexpr auto EnumNames(HapticTypes) { return std::array{std::pair{"Selection", HapticTypes::Selection},
//   ...}; }
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace Engine {

namespace Detail {
// Whether an address resolves to an asset file or a registered template (Assets.cpp).
bool AssetAddressExists(std::string_view address);
// The bounds travel as int64_t, so one plain function serves integer fields of every width; the
// caller narrows the result to its own type afterwards.
bool ReadInteger(const SettingsJson& j, int64_t min, int64_t max, int64_t& out, SettingsContext& c);
bool ReadReal(const SettingsJson& j, double& out, SettingsContext& c);
bool ParseHexColor(std::string_view text, Color& out);
}  // namespace Detail

// The call is resolved by argument-dependent lookup, so EnumNames must live in the enum's own
// namespace. It must also be declared before the concept is first checked for that enum, because
// the answer is then fixed for the translation unit.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumNames(e);
};

// The name of an enum value (its number when it has no name).
template <class E>
std::string EnumName(E value) {
    // Needs to be if constexpr: for an enum without a table the EnumNames call would not compile.
    if constexpr (NamedEnum<E>) {
        // The argument only selects the overload, its value is not used. If two names share a
        // value, the first one in the table is returned.
        for (auto& [name, v] : EnumNames(E{}))
            if (v == value) return std::string(name);
    }
    return std::to_string(static_cast<long long>(value));
}

// Covers the integer types of each width through one 64-bit read. bool counts as integral in C++,
// so it is excluded here and has a codec of its own that takes no numbers.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct SettingsCodec<T> {
    static bool Read(const SettingsJson& j, T& value, SettingsContext& c) {
        int64_t v = 0;
        constexpr int64_t lo = std::is_signed_v<T> ? int64_t(std::numeric_limits<T>::min()) : 0;
        // The limits of T, held in int64_t: 0 to 255 for uint8_t, and up to 2147483647 for a
        // 32-bit int, so 3000000000 is refused there. An unsigned 64-bit type is capped at the
        // int64_t maximum, since its own maximum does not fit the variable that carries the value.
        constexpr int64_t hi =
            sizeof(T) >= 8 ? std::numeric_limits<int64_t>::max() : int64_t(std::numeric_limits<T>::max());
        if (!Detail::ReadInteger(j, lo, hi, v, c)) return false;
        value = static_cast<T>(v);
        return true;
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct SettingsCodec<T> {
    static bool Read(const SettingsJson& j, T& value, SettingsContext& c) {
        double v = 0;
        if (!Detail::ReadReal(j, v, c)) return false;
        // Only finite values are tested, so an infinity passes and becomes the infinity of T. For
        // float, 1e300 is refused because the largest float is about 3.4e38 and converting a value
        // beyond it is undefined. For double the test cannot be true.
        if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<T>::max())) {
            c.Error("number out of range");
            return false;
        }
        value = static_cast<T>(v);
        return true;
    }
};

template <>
struct SettingsCodec<bool> {
    static bool Read(const SettingsJson& j, bool& value, SettingsContext& c) {
        // Nothing is coerced: 1, 0 and "true" are all errors.
        if (!j.is_boolean()) {
            c.Error("expected true or false, got " + SettingsContext::Describe(j));
            return false;
        }
        value = j.get<bool>();
        return true;
    }
};

template <>
struct SettingsCodec<std::string> {
    static bool Read(const SettingsJson& j, std::string& value, SettingsContext& c) {
        // Null is an error here, unlike for an AssetReference, where it means none.
        if (!j.is_string()) {
            c.Error("expected a string, got " + SettingsContext::Describe(j));
            return false;
        }
        value = j.get<std::string>();
        return true;
    }
};

// A string is matched exactly, case included, against the EnumNames table. A number goes through
// the integer codec of the underlying type and has to fit that type; it is not looked up in the
// table.
template <class E>
requires std::is_enum_v<E>
struct SettingsCodec<E> {
    static bool Read(const SettingsJson& j, E& value, SettingsContext& c) {
        using U = std::underlying_type_t<E>;
        if (j.is_string()) {
            if constexpr (NamedEnum<E>) {
                // get_ref avoids copying the string; it requires the value to hold a string, which
                // the check above has established.
                const auto& text = j.get_ref<const std::string&>();
                for (auto& [name, v] : EnumNames(E{})) {
                    if (text == name) {
                        value = v;
                        return true;
                    }
                }
                c.Error(fmt::format("unknown name '{}'", text));
            } else {
                c.Error("expected a number (this enumeration has no names), got a string");
            }
            return false;
        }
        if (j.is_number()) {
            U v{};
            // The integer codec has already reported the problem when this fails, so no second
            // error is added.
            if (!SettingsCodec<U>::Read(j, v, c)) return false;
            value = static_cast<E>(v);
            return true;
        }
        c.Error("expected a name or a number, got " + SettingsContext::Describe(j));
        return false;
    }
};

// Structs of named numeric components, read from an object or an array.
template <class T, class M, size_t N>
struct ComponentCodec {
    using Members = std::array<std::pair<const char*, M T::*>, N>;
    // The order of members is also the order of the array form, so reordering the table changes
    // what [1, 2, 3] means. minArray limits only the array form; an object may name any subset of
    // the components, even none.
    static bool Read(const SettingsJson& j, T& value, SettingsContext& c, const Members& members,
                     size_t minArray) {
        // Starting from a copy keeps the components that the JSON leaves out: {"x": 5} over (1, 2,
        // 3) gives (5, 2, 3). With {"x": 5, "y": "a"} the copy is dropped and (1, 2, 3) stays
        // whole.
        T result = value;
        bool ok = true;
        if (j.is_array()) {
            if (j.size() < minArray || j.size() > N) {
                // Two numbers for a Vector3 give "expected 3 numbers, got 2"; two for a Color give
                // "expected 3 to 4 numbers, got 2".
                if (minArray == N)
                    c.Error(fmt::format("expected {} numbers, got {}", N, j.size()));
                else
                    c.Error(fmt::format("expected {} to {} numbers, got {}", minArray, N, j.size()));
                return false;
            }
            for (size_t i = 0; i < j.size(); ++i) {
                auto scope = c.Index(i);
                // Read stands to the left of &&, so it still runs after an earlier failure and
                // each bad component gets its own error.
                ok = SettingsCodec<M>::Read(j[i], result.*(members[i].second), c) && ok;
            }
        } else if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                auto scope = c.Member(it.key());
                bool known = false;
                for (auto& [name, member] : members) {
                    if (it.key() == name) {
                        known = true;
                        ok = SettingsCodec<M>::Read(*it, result.*member, c) && ok;
                    }
                }
                // Only a warning: ok is untouched, so the known components are still applied.
                if (!known) c.Warning("unknown component, ignored");
            }
        } else {
            c.Error("expected an object or an array, got " + SettingsContext::Describe(j));
            return false;
        }
        if (ok) value = result;
        return ok;
    }
};

// The braces are, from the outside in, the std::array, the C array inside it and one pair per
// component. The vector codecs below follow the same pattern and differ in their component type
// and count.
template <>
struct SettingsCodec<Vector2> {
    static bool Read(const SettingsJson& j, Vector2& v, SettingsContext& c) {
        return ComponentCodec<Vector2, float, 2>::Read(j, v, c, {{{"x", &Vector2::x}, {"y", &Vector2::y}}},
                                                       2);
    }
};
template <>
struct SettingsCodec<Vector3> {
    static bool Read(const SettingsJson& j, Vector3& v, SettingsContext& c) {
        return ComponentCodec<Vector3, float, 3>::Read(
            j, v, c, {{{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}}}, 3);
    }
};
template <>
struct SettingsCodec<Vector4> {
    static bool Read(const SettingsJson& j, Vector4& v, SettingsContext& c) {
        return ComponentCodec<Vector4, float, 4>::Read(
            j, v, c, {{{"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z}, {"w", &Vector4::w}}}, 4);
    }
};
// The int components go through the integer codec, so [1.5, 2] is an error at [0].
template <>
struct SettingsCodec<Vector2Int> {
    static bool Read(const SettingsJson& j, Vector2Int& v, SettingsContext& c) {
        return ComponentCodec<Vector2Int, int, 2>::Read(j, v, c,
                                                        {{{"x", &Vector2Int::x}, {"y", &Vector2Int::y}}}, 2);
    }
};
template <>
struct SettingsCodec<Vector3Int> {
    static bool Read(const SettingsJson& j, Vector3Int& v, SettingsContext& c) {
        return ComponentCodec<Vector3Int, int, 3>::Read(
            j, v, c, {{{"x", &Vector3Int::x}, {"y", &Vector3Int::y}, {"z", &Vector3Int::z}}}, 3);
    }
};
// Components are stored as written, x first and w last; no normalising takes place here.
template <>
struct SettingsCodec<Quaternion> {
    static bool Read(const SettingsJson& j, Quaternion& v, SettingsContext& c) {
        return ComponentCodec<Quaternion, float, 4>::Read(
            j, v, c,
            {{{"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}}},
            4);
    }
};
// A string is tried as hex first, and other forms go to the component codec. The minimum of 3
// makes alpha optional: [1, 0, 0] keeps the alpha of the fallback.
template <>
struct SettingsCodec<Color> {
    static bool Read(const SettingsJson& j, Color& v, SettingsContext& c) {
        if (j.is_string()) {
            Color parsed;
            if (!Detail::ParseHexColor(j.get_ref<const std::string&>(), parsed)) {
                c.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
                return false;
            }
            v = parsed;
            return true;
        }
        return ComponentCodec<Color, float, 4>::Read(
            j, v, c, {{{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}}, 3);
    }
};

// With uint8_t components the integer codec enforces 0 to 255, so 256 is refused at its own index.
// As with Color, three numbers keep the alpha of the fallback.
template <>
struct SettingsCodec<Color32> {
    static bool Read(const SettingsJson& j, Color32& v, SettingsContext& c) {
        return ComponentCodec<Color32, std::uint8_t, 4>::Read(
            j, v, c, {{{"r", &Color32::r}, {"g", &Color32::g}, {"b", &Color32::b}, {"a", &Color32::a}}}, 3);
    }
};

// Time and value are required in the array form, while tangents left out keep what the Keyframe
// passed in holds. The components are floats, so "Infinity" works as a tangent: [0, 0, 0,
// "Infinity"] makes the outgoing one infinite.
template <>
struct SettingsCodec<Keyframe> {
    static bool Read(const SettingsJson& j, Keyframe& k, SettingsContext& c) {
        return ComponentCodec<Keyframe, float, 4>::Read(j, k, c,
                                                        {{{"time", &Keyframe::time},
                                                          {"value", &Keyframe::value},
                                                          {"inTangent", &Keyframe::inTangent},
                                                          {"outTangent", &Keyframe::outTangent}}},
                                                        2);
    }
};

// Lets curves write "Loop" instead of a number. It has to come before the AnimationCurve codec,
// whose Read instantiates the enum codec for WrapMode.
constexpr auto EnumNames(WrapMode) {
    return std::array{
        std::pair{"Default", WrapMode::Default},   std::pair{"Clamp", WrapMode::Clamp},
        std::pair{"Once", WrapMode::Once},         std::pair{"Loop", WrapMode::Loop},
        std::pair{"PingPong", WrapMode::PingPong}, std::pair{"ClampForever", WrapMode::ClampForever}};
}

// The array replaces the fallback list as a whole, with no merging or appending, so [] empties it.
template <class T>
struct SettingsCodec<std::vector<T>> {
    static bool Read(const SettingsJson& j, std::vector<T>& value, SettingsContext& c) {
        if (!j.is_array()) {
            c.Error("expected an array, got " + SettingsContext::Describe(j));
            return false;
        }
        std::vector<T> result;
        result.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            auto scope = c.Index(i);
            T element{};
            // The result is ignored on purpose. A failed element is still pushed, which keeps the
            // later indices equal to those in the file: [1, "a", 3] read as floats gives 1, 0, 3
            // and one error at [1].
            SettingsCodec<T>::Read(j[i], element, c);
            result.push_back(std::move(element));
        }
        value = std::move(result);
        return true;
    }
};

// Like the vector codec, this replaces the whole fallback. Entries end up sorted by key, not in
// file order.
template <class T>
struct SettingsCodec<std::map<std::string, T>> {
    static bool Read(const SettingsJson& j, std::map<std::string, T>& value, SettingsContext& c) {
        if (!j.is_object()) {
            c.Error("expected an object, got " + SettingsContext::Describe(j));
            return false;
        }
        std::map<std::string, T> result;
        for (auto it = j.begin(); it != j.end(); ++it) {
            auto scope = c.Member(it.key());
            T element{};
            // As for vectors, a failed entry stays under its key with a fresh T, and its error has
            // a path such as "_prices.Skin_01".
            SettingsCodec<T>::Read(*it, element, c);
            result[it.key()] = std::move(element);
        }
        value = std::move(result);
        return true;
    }
};

template <>
struct SettingsCodec<AnimationCurve> {
    static bool Read(const SettingsJson& j, AnimationCurve& curve, SettingsContext& c) {
        // For the short form the value itself is the key array; for an object the pointer is set
        // again below once "keys" is found.
        const SettingsJson* keys = &j;
        // Taken from the fallback curve, so a wrap mode that is missing or unreadable keeps its
        // old setting and does not fail the curve.
        WrapMode pre = curve.PreWrapMode(), post = curve.PostWrapMode();
        if (j.is_object()) {
            keys = nullptr;
            for (auto it = j.begin(); it != j.end(); ++it) {
                auto scope = c.Member(it.key());
                if (it.key() == "keys")
                    keys = &*it;
                else if (it.key() == "preWrapMode")
                    SettingsCodec<WrapMode>::Read(*it, pre, c);
                else if (it.key() == "postWrapMode")
                    SettingsCodec<WrapMode>::Read(*it, post, c);
                else
                    c.Warning("unknown field, ignored");
            }
        }
        std::vector<Keyframe> frames;
        if (keys) {
            bool ok;
            if (j.is_object()) {
                // The scope opened in the loop ended with its iteration, so "keys" is entered
                // again to give paths like "_curve.keys[0]". The short form has no such segment
                // and gives "_curve[0]".
                auto scope = c.Member("keys");
                ok = ReadKeys(*keys, frames, c);
            } else {
                ok = ReadKeys(*keys, frames, c);
            }
            // One bad key rejects the whole curve and the fallback stays, unlike a vector with a
            // bad element, because a curve with a key missing would have a different shape.
            if (!ok) return false;
        }
        AnimationCurve result(std::move(frames));
        result.SetPreWrapMode(pre);
        result.SetPostWrapMode(post);
        curve = std::move(result);
        return true;
    }

private:
    // Goes on after a bad key so that each one is reported in a single load. On false, frames
    // holds only the good keys and the caller discards it.
    static bool ReadKeys(const SettingsJson& keys, std::vector<Keyframe>& frames, SettingsContext& c) {
        if (!keys.is_array()) {
            c.Error("expected an array of keys, got " + SettingsContext::Describe(keys));
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < keys.size(); ++i) {
            auto scope = c.Index(i);
            Keyframe k;
            if (SettingsCodec<Keyframe>::Read(keys[i], k, c))
                frames.push_back(k);
            else
                ok = false;
        }
        return ok;
    }
};

template <>
struct SettingsCodec<AssetReference> {
    static bool Read(const SettingsJson& j, AssetReference& value, SettingsContext& c) {
        // Null and "" overwrite the fallback with no asset, whereas leaving the key out keeps the
        // fallback.
        if (j.is_null()) {
            value = AssetReference();
            return true;
        }
        if (!j.is_string()) {
            c.Error("expected an address (a string), got " + SettingsContext::Describe(j));
            return false;
        }
        const auto& address = j.get_ref<const std::string&>();
        // Checking here reports a mistyped address with its file and field. Templates must
        // therefore be registered before the settings that name them are loaded.
        if (!address.empty() && !Detail::AssetAddressExists(address)) {
            c.Error(fmt::format("unknown address '{}'", address));
            return false;
        }
        value = AssetReference(address);
        return true;
    }
};

// Takes any type that has DeclareFields. It returns true even when single fields failed; those
// problems are found only in the report.
template <SettingsRecord T>
struct SettingsCodec<T> {
    static bool Read(const SettingsJson& j, T& record, SettingsContext& c) {
        if (!j.is_object()) {
            c.Error("expected an object, got " + SettingsContext::Describe(j));
            return false;
        }
        // Bounds the recursion for records that contain lists of themselves. Each such level adds
        // two to the depth, the member and the element, so records at depths 0, 2 and so on up to
        // 64 are read and the one at 66 is refused.
        if (c.Depth() > SettingsContext::MAX_DEPTH) {
            c.Error("nested too deeply");
            return false;
        }
        SettingsFields fields(j, c);
        // Must run before ReportUnknownKeys, because the Field calls made here collect the names
        // that it compares the keys with.
        record.DeclareFields(fields);
        fields.ReportUnknownKeys();
        return true;
    }
};

}  // namespace Engine
