/*
 * Keeps the entries in one vector and finds a key by scanning it from the front, so insertion
 * order is simply the vector's order and a lookup takes time in proportion to the size. Set and
 * emplace, which Add uses, call find before they append; this is what keeps keys unique. Values
 * leave as plain text through ToString or as a JSON tree through ToJson, and both follow nested
 * maps, ToString by way of JsonWriter.
 */
#include "kit/analytics/PropertyMap.h"

#include <charconv>
#include <cmath>

#include "kit/analytics/JsonWriter.h"

namespace OrvantSDK {
namespace {
template <class F>
std::string FloatString(F v) {
    // The non-finite values must be settled first, because FloatText returns an empty text for
    // them.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return JsonWriter::FloatText(v);
}
}  // namespace

// An absent value and an empty text both give "", so a caller who must tell them apart has to ask
// IsNone.
std::string PropertyMap::Value::ToString() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                return FloatString(v);
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else
                return v ? JsonWriter::Write(*v) : std::string();
        },
        _v);
}

bool PropertyMap::Value::operator==(const Value& other) const {
    auto* a = Map();
    auto* b = other.Map();
    // Nested maps are compared by content; the variant's own comparison would compare the shared
    // pointers by address. Entry order counts too, since the maps compare as vectors.
    if (a || b) return a && b && *a == *b;
    // The alternatives must match before the values do: a 32-bit 1 and a 64-bit 1 are unequal, and
    // so is a NaN to itself.
    return _v == other._v;
}

PropertyMap::PropertyMap(std::initializer_list<Entry> entries) {
    // Going through Set makes a repeated key take its last value in its first place: a=1, b=2, a=3
    // gives a=3, b=2.
    for (auto& [k, v] : entries) Set(k, v);
}

PropertyMap::const_iterator PropertyMap::find(std::string_view key) const {
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
        if (it->first == key) return it;
    return _entries.end();
}

PropertyMap::iterator PropertyMap::find(std::string_view key) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
        if (it->first == key) return it;
    return _entries.end();
}

// The pointer leads into the vector, so it must not be kept across a call that adds or removes
// entries.
const PropertyMap::Value* PropertyMap::Find(std::string_view key) const {
    auto it = find(key);
    return it == end() ? nullptr : &it->second;
}

PropertyMap& PropertyMap::Set(std::string_view key, Value value) {
    auto it = find(key);
    if (it != end())
        it->second = std::move(value);
    else
        _entries.emplace_back(std::string(key), std::move(value));
    return *this;
}

bool PropertyMap::Add(std::string_view key, Value value) {
    return emplace(key, std::move(value)).second;
}

std::pair<PropertyMap::const_iterator, bool> PropertyMap::emplace(std::string_view key, Value value) {
    auto it = find(key);
    if (it != end()) return {it, false};
    _entries.emplace_back(std::string(key), std::move(value));
    // The iterator is taken anew because appending may have moved the entries and made the old one
    // invalid.
    return {std::prev(_entries.cend()), true};
}

bool PropertyMap::Remove(std::string_view key) {
    auto it = find(key);
    if (it == end()) return false;
    // Later entries move up by one, which preserves their order.
    _entries.erase(it);
    return true;
}

nlohmann::ordered_json PropertyMap::ToJson() const {
    // The ordered variant keeps keys as inserted; the library's default object type would sort
    // them.
    auto json = nlohmann::ordered_json::object();
    for (auto& [key, value] : _entries) {
        json[key] = std::visit(
            [](const auto& v) -> nlohmann::ordered_json {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    return nullptr;
                } else if constexpr (std::is_same_v<T, float>) {
                    // The double of the float's shortest text, so logs show 0.1 and not 0.10000000149.
                    std::string text = JsonWriter::FloatText(v);
                    if (text.empty()) return nullptr;
                    double d = 0.0;
                    std::from_chars(text.data(), text.data() + text.size(), d);
                    return d;
                } else if constexpr (std::is_same_v<T, double>) {
                    // Stores a real null in the tree, so readers of the tree see the same as
                    // readers of its text.
                    if (!std::isfinite(v)) return nullptr;
                    return v;
                } else if constexpr (std::is_same_v<T, std::shared_ptr<const PropertyMap>>) {
                    return v ? v->ToJson() : nlohmann::ordered_json(nullptr);
                } else {
                    return v;
                }
            },
            value.Get());
    }
    return json;
}

}  // namespace OrvantSDK
