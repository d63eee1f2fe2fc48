#pragma once
// The parameters of one analytics event: an ordered map from a text key to a
// value. Keys keep the order in which they were first inserted; a back-end that
// writes the map keeps that order. A value is none (absent), a 32- or 64-bit
// integer, a 32- or 64-bit float, a bool, a text or a nested map.
//
//   PropertyMap p;
//   p.Set("level_number", 3).Set("level_id", "3");
//   JsonWriter::Write(p);  // {"level_number":3,"level_id":"3"}
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace OrvantSDK {

class PropertyMap {
public:
    class Value {
    public:
        using Variant = std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string,
                                     std::shared_ptr<const PropertyMap>>;
        Value() = default;
        Value(std::nullptr_t) {}
        Value(int32_t v) : _v(v) {}
        Value(int64_t v) : _v(v) {}
        Value(float v) : _v(v) {}
        Value(double v) : _v(v) {}
        Value(bool v) : _v(v) {}
        Value(std::string v) : _v(std::move(v)) {}
        Value(std::string_view v) : _v(std::string(v)) {}
        Value(const char* v) : _v(v ? Variant(std::string(v)) : Variant()) {}
        Value(PropertyMap map) : _v(std::make_shared<const PropertyMap>(std::move(map))) {}

        const Variant& Get() const { return _v; }
        bool IsNone() const { return std::holds_alternative<std::monostate>(_v); }
        template <class T>
        bool Is() const {
            return std::holds_alternative<T>(_v);
        }
        template <class T>
        const T* As() const {
            return std::get_if<T>(&_v);
        }
        // The nested map, or null.
        const PropertyMap* Map() const {
            auto* p = std::get_if<std::shared_ptr<const PropertyMap>>(&_v);
            return p ? p->get() : nullptr;
        }
        // The value's text in the invariant culture: integers in decimal, floats in their shortest
        // round-trip form of their width, "True"/"False", a text as it is, a map as its JSON, none as "".
        std::string ToString() const;

        bool operator==(const Value& other) const;

    private:
        Variant _v;
    };

    using Entry = std::pair<std::string, Value>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    PropertyMap() = default;
    PropertyMap(std::initializer_list<Entry> entries);

    // Sets a key: a new key goes last, an existing one keeps its place and takes the value.
    PropertyMap& Set(std::string_view key, Value value);
    // Adds a new key last; an existing key keeps its value (false).
    bool Add(std::string_view key, Value value);
    bool Remove(std::string_view key);
    bool ContainsKey(std::string_view key) const { return find(key) != end(); }
    // The value of a key, or null.
    const Value* Find(std::string_view key) const;

    // The map interface that generic helpers use (GeneralUtility::Add).
    const_iterator find(std::string_view key) const;
    iterator find(std::string_view key);
    std::pair<const_iterator, bool> emplace(std::string_view key, Value value);
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    // The map as JSON for logs and the trace (a 32-bit float becomes the double of its shortest text).
    nlohmann::ordered_json ToJson() const;

    bool operator==(const PropertyMap& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace OrvantSDK
