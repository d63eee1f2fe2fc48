/*
 * Maps C++ record types to registered schemas and converts their values to and from SerialValue
 * trees. Field joins a member pointer with the functions for its type, and Register turns a list
 * of these into a schema, so fields, schema members and an object's items share one order. Write
 * and Read choose a branch at compile time by member type and call RecordType again for nested
 * records, which makes both recursive. Mismatched data returns false up through the levels, while
 * an unregistered type or a conflicting registration throws std::logic_error.
 */
#pragma once
// The typed side of the save-file format. A record class registers its class
// name and its members, in order, once:
//
//   RecordType<EntitySaveData>::Register("Jolvo.EntitySaveData", {
//       Field("Level", &EntitySaveData::Level),
//       Field("EntityId", &EntitySaveData::EntityId),
//   });
//   RecordType<SVector3>::Register("Jolvo.SVector3", {...}, {.valueType = true});
//   RecordType<SceneName>::Register("Jolvo.SceneName");    // an enumeration
//
// Member types and how they are written:
//   bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
//   uint64_t, float, double, DateTime   primitive members (DateTime with its kind
//                                       in the top two bits)
//   a registered enumeration            a value record of its class with the one
//                                       member value__ (the underlying integer)
//   std::string                         a text (a null text reads as "")
//   std::optional<std::string>          a text or null
//   std::vector<primitive>              a primitive array
//   std::vector<std::string>            a text array
//   std::set<std::string>               the system set of texts (RecordRegistry::SetOfTexts)
//   a registered record R               a nested record: a value record inline,
//                                       any other by reference (never null on write)
//   std::optional<R>, std::optional<std::set<std::string>>
//                                       the same or null (not for value records)
//   std::vector<R>                      the system list class
//                                       "System.Collections.Generic.List`1[[R, library]]"
//                                       (_items, its capacity as a list grown one
//                                       element at a time, _size and _version)
// A nested record class or enumeration must be registered before the records
// that hold it. Options: `valueType` (a value record: written where it is held,
// never null), `library` (the library the class belongs to).
#include <bit>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/storage/BindContext.h"
#include "engine/storage/RecordRegistry.h"
#include "engine/storage/SerialValue.h"

namespace Engine {

template <class T>
class RecordType;

struct RecordOptions {
    bool valueType = false;
    std::string library = RecordRegistry::LIBRARY_NAME;
};

namespace RecordFields {

using TextSet = std::set<std::string>;

template <class F>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};
template <class F>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {
    using Element = E;
};

// Matches exact types. Enumerations give None here and go through RecordType as records with one
// member, so as members they count as nested classes.
template <class F>
constexpr Nrbf::PrimitiveType PrimitiveOf() {
    using P = Nrbf::PrimitiveType;
    if constexpr (std::is_same_v<F, bool>)
        return P::Boolean;
    else if constexpr (std::is_same_v<F, uint8_t>)
        return P::Byte;
    else if constexpr (std::is_same_v<F, int8_t>)
        return P::SByte;
    else if constexpr (std::is_same_v<F, int16_t>)
        return P::Int16;
    else if constexpr (std::is_same_v<F, uint16_t>)
        return P::UInt16;
    else if constexpr (std::is_same_v<F, int32_t>)
        return P::Int32;
    else if constexpr (std::is_same_v<F, uint32_t>)
        return P::UInt32;
    else if constexpr (std::is_same_v<F, int64_t>)
        return P::Int64;
    else if constexpr (std::is_same_v<F, uint64_t>)
        return P::UInt64;
    else if constexpr (std::is_same_v<F, float>)
        return P::Single;
    else if constexpr (std::is_same_v<F, double>)
        return P::Double;
    else if constexpr (std::is_same_v<F, DateTime>)
        return P::DateTime;
    else
        return P::None;
}

template <class F>
constexpr bool IS_PRIMITIVE = PrimitiveOf<F>() != Nrbf::PrimitiveType::None;

constexpr uint64_t TICKS_MASK = (uint64_t(1) << 62) - 1;

// Packs a value into the low bits of a 64-bit word. Floating-point numbers keep their bit pattern,
// so 1.0f gives 0x3F800000. A signed integer is first made unsigned at its own width: int8_t -1
// gives 0xFF, not 64 set bits.
template <class F>
uint64_t ToBits(const F& v) {
    if constexpr (std::is_enum_v<F>)
        return ToBits(static_cast<std::underlying_type_t<F>>(v));
    else if constexpr (std::is_same_v<F, bool>)
        return v ? 1 : 0;
    else if constexpr (std::is_same_v<F, float>)
        return std::bit_cast<uint32_t>(v);
    else if constexpr (std::is_same_v<F, double>)
        return std::bit_cast<uint64_t>(v);
    else if constexpr (std::is_same_v<F, DateTime>)
        return (uint64_t(v.Ticks()) & TICKS_MASK) | (uint64_t(v.Kind()) << 62);
    else
        return uint64_t(std::make_unsigned_t<F>(v));
}

// The inverse of ToBits: an integer is cut to the type's width before its sign is restored, so
// 0xFFFE read as int16_t is -2. For bool any set bit means true.
template <class F>
F FromBits(uint64_t bits) {
    if constexpr (std::is_enum_v<F>)
        return static_cast<F>(FromBits<std::underlying_type_t<F>>(bits));
    else if constexpr (std::is_same_v<F, bool>)
        return bits != 0;
    else if constexpr (std::is_same_v<F, float>)
        return std::bit_cast<float>(uint32_t(bits));
    else if constexpr (std::is_same_v<F, double>)
        return std::bit_cast<double>(bits);
    else if constexpr (std::is_same_v<F, DateTime>) {
        // 0x4000000000000005 has top bits 01 and gives 5 ticks in Utc; the top values 2 and 3 both
        // give Local.
        uint64_t kind = bits >> 62;  // 3 is a local time in a repeated hour
        return DateTime(int64_t(bits & TICKS_MASK), kind == 0   ? DateTimeKind::Unspecified
                                                    : kind == 1 ? DateTimeKind::Utc
                                                                : DateTimeKind::Local);
    } else
        return static_cast<F>(static_cast<std::make_unsigned_t<F>>(bits));
}

// The capacity of a list grown one element at a time from empty.
constexpr size_t ListCapacity(size_t size) {
    // Doubling from 4: sizes 1 to 4 give 4, 5 gives 8, 8 stays 8 and 9 gives 16.
    return size == 0 ? 0 : size <= 4 ? 4 : std::bit_ceil(size);
}

// Describes a member as the schema stores it. It runs during registration and may itself register
// a list or set class. For a nested record it asks for the Schema, which throws when that record
// is not registered yet and so enforces the order of registration.
template <class F>
Nrbf::MemberType MemberTypeOf() {
    using namespace Nrbf;
    if constexpr (IS_PRIMITIVE<F>) {
        return {BinaryType::Primitive, PrimitiveOf<F>(), {}, {}};
    } else if constexpr (std::is_same_v<F, std::string>) {
        return {BinaryType::String, PrimitiveType::None, {}, {}};
    } else if constexpr (std::is_same_v<F, TextSet>) {
        // The set names its library and so is a Class, whereas the lists below belong to the
        // unnamed system library and are a SystemClass.
        const RecordSchema& set = RecordRegistry::SetOfTexts();
        return {BinaryType::Class, PrimitiveType::None, set.className, set.library};
    } else if constexpr (IsVector<F>::value) {
        using E = typename IsVector<F>::Element;
        static_assert(!std::is_enum_v<E> && !IsOptional<E>::value && !IsVector<E>::value,
                      "not a member type of the save files");
        if constexpr (IS_PRIMITIVE<E>)
            return {BinaryType::PrimitiveArray, PrimitiveOf<E>(), {}, {}};
        else if constexpr (std::is_same_v<E, std::string>)
            return {BinaryType::StringArray, PrimitiveType::None, {}, {}};
        else
            return {BinaryType::SystemClass,
                    PrimitiveType::None,
                    RecordRegistry::ListOf(RecordType<E>::Schema()).className,
                    {}};
    } else if constexpr (IsOptional<F>::value) {
        using E = typename IsOptional<F>::Element;
        static_assert(!IS_PRIMITIVE<E> && !std::is_enum_v<E> && !IsVector<E>::value,
                      "only texts, sets and records may be null");
        if constexpr (!std::is_same_v<E, std::string> && !std::is_same_v<E, TextSet>) {
            // Whether a record is a value record is known only after its registration, so this is
            // checked at run time and not by the static_assert.
            if (RecordType<E>::Schema().valueType)
                throw std::logic_error("a value record cannot be null: " + RecordType<E>::Name());
        }
        // Gives the type of the wrapped element: being nullable leaves no trace in the schema, so
        // R and std::optional<R> register alike.
        return MemberTypeOf<E>();
    } else {
        const RecordSchema& schema = RecordType<F>::Schema();
        return {BinaryType::Class, PrimitiveType::None, schema.className, schema.library};
    }
}

inline SerialValue Primitive(Nrbf::PrimitiveType type, uint64_t bits) {
    SerialValue v;
    v.kind = SerialValue::Kind::Primitive;
    v.primitive = type;
    v.bits = bits;
    return v;
}

inline SerialValue Text(const std::string& text) {
    SerialValue v;
    v.kind = SerialValue::Kind::String;
    v.text = text;
    return v;
}

bool ReadText(const SerialValue& v, std::string& out, BindContext& c);
SerialValue WriteSet(const TextSet& set);
bool ReadSet(const SerialValue& v, TextSet& out, BindContext& c);

// The branches mirror those of MemberTypeOf, so that the tree has the shape the schema declares; a
// new member type needs a branch in both and in Read.
template <class F>
SerialValue Write(const F& field) {
    if constexpr (IS_PRIMITIVE<F>) {
        return Primitive(PrimitiveOf<F>(), ToBits(field));
    } else if constexpr (std::is_same_v<F, std::string>) {
        return Text(field);
    } else if constexpr (std::is_same_v<F, TextSet>) {
        return WriteSet(field);
    } else if constexpr (IsVector<F>::value) {
        using E = typename IsVector<F>::Element;
        SerialValue v;
        if constexpr (IS_PRIMITIVE<E>) {
            v.kind = SerialValue::Kind::PrimitiveArray;
            v.primitive = PrimitiveOf<E>();
            v.items.reserve(field.size());
            for (const E& e : field) v.items.push_back(Primitive(PrimitiveOf<E>(), ToBits(e)));
        } else if constexpr (std::is_same_v<E, std::string>) {
            v.kind = SerialValue::Kind::StringArray;
            v.items.reserve(field.size());
            for (const auto& e : field) v.items.push_back(Text(e));
        } else {
            const RecordSchema& element = RecordType<E>::Schema();
            v.kind = SerialValue::Kind::Object;
            v.schema = &RecordRegistry::ListOf(element);
            v.items.resize(3);
            SerialValue& items = v.items[0];
            items.kind = SerialValue::Kind::ObjectArray;
            items.schema = &element;
            items.items.reserve(ListCapacity(field.size()));
            for (const E& e : field) items.items.push_back(RecordType<E>::Write(e));
            // Fills the array up to its capacity with default values, the same as an absent
            // optional is written: five records take eight slots, three of them unused. _size then
            // tells a reader where the records end.
            items.items.resize(ListCapacity(field.size()));
            v.items[1] = Primitive(Nrbf::PrimitiveType::Int32, uint32_t(field.size()));
            v.items[2] = Primitive(Nrbf::PrimitiveType::Int32, uint32_t(field.size()));
        }
        return v;
    } else if constexpr (IsOptional<F>::value) {
        return field ? Write(*field) : SerialValue{};
    } else {
        return RecordType<F>::Write(field);
    }
}

// Fills one member from a value and returns false on a mismatch; a vector or set may then hold
// part of the data.
template <class F>
bool Read(const SerialValue& value, F& out, BindContext& c) {
    using Kind = SerialValue::Kind;
    if constexpr (IS_PRIMITIVE<F>) {
        // Primitives are taken in place, without Resolve. The stored type must be the exact one:
        // an Int32 is not widened for an int64_t member.
        if (value.kind != Kind::Primitive || value.primitive != PrimitiveOf<F>())
            return c.Fail("primitive expected");
        out = FromBits<F>(value.bits);
        return true;
    } else if constexpr (std::is_same_v<F, std::string>) {
        return ReadText(value, out, c);
    } else if constexpr (std::is_same_v<F, TextSet>) {
        return ReadSet(value, out, c);
    } else if constexpr (IsVector<F>::value) {
        using E = typename IsVector<F>::Element;
        const SerialValue* v = c.Resolve(value);
        if (!v) return false;
        // Cleared only after the value resolved; a null array or list then reads as an empty
        // vector.
        out.clear();
        if (v->kind == Kind::Null) return true;
        if constexpr (IS_PRIMITIVE<E>) {
            if (v->kind != Kind::PrimitiveArray || v->primitive != PrimitiveOf<E>())
                return c.Fail("primitive array expected");
            // Charged before reserve, so a refused count allocates nothing.
            if (!c.Spend(v->items.size())) return false;
            out.reserve(v->items.size());
            for (const auto& item : v->items) out.push_back(FromBits<E>(item.bits));
        } else if constexpr (std::is_same_v<E, std::string>) {
            if (v->kind != Kind::StringArray) return c.Fail("text array expected");
            if (!c.Spend(v->items.size())) return false;
            out.resize(v->items.size());
            for (size_t i = 0; i < out.size(); ++i)
                if (!ReadText(v->items[i], out[i], c)) return false;
        } else {
            const RecordSchema& element = RecordType<E>::Schema();
            if (v->kind != Kind::Object || v->schema != &RecordRegistry::ListOf(element))
                return c.Fail("list of " + element.className + " expected");
            const SerialValue* items = c.Resolve(v->items[0]);
            if (!items) return false;
            // Taken as unsigned, so a stored -1 becomes 4294967295 and fails the comparison with
            // the slots present. A null _items counts as no slots and passes when _size is 0.
            uint32_t size = uint32_t(v->items[1].bits);
            size_t available = items->kind == Kind::ObjectArray ? items->items.size() : 0;
            // An item array that carries no schema is accepted; its records are checked one by one
            // as they are read.
            if (items->kind != Kind::Null &&
                (items->kind != Kind::ObjectArray || (items->schema && items->schema != &element)))
                return c.Fail("list items of another class");
            if (size > available) return c.Fail("list size past its items");
            // Only the first size slots are read; spare ones up to the capacity are not looked at.
            // The count is not passed to Spend here, because each record spends one for itself in
            // RecordType::Read.
            out.resize(size);
            for (size_t i = 0; i < size; ++i)
                if (!RecordType<E>::Read(items->items[i], out[i], c)) return false;
        }
        return true;
    } else if constexpr (IsOptional<F>::value) {
        const SerialValue* v = c.Resolve(value);
        if (!v) return false;
        if (v->kind == Kind::Null) {
            out.reset();
            return true;
        }
        // Read into a local first, so a failure leaves the old value of out in place.
        typename IsOptional<F>::Element e{};
        if (!Read(*v, e, c)) return false;
        out = std::move(e);
        return true;
    } else {
        return RecordType<F>::Read(value, out, c);
    }
}

}  // namespace RecordFields

// One member of a record class: its name, type and accessors.
template <class T>
struct RecordField {
    std::string name;
    // A pointer, not a result: building a field list looks nothing up, and the type is worked out
    // when Register calls it.
    Nrbf::MemberType (*type)();
    std::function<SerialValue(const T&)> write;
    std::function<bool(const SerialValue&, T&, BindContext&)> read;
};

// T and F are deduced from the member pointer, and F picks the branches in Write, Read and
// MemberTypeOf. The lambdas hold the pointer by value and so work on any record of T.
template <class T, class F>
RecordField<T> Field(std::string name, F T::*member) {
    return {std::move(name), &RecordFields::MemberTypeOf<F>,
            [member](const T& record) { return RecordFields::Write(record.*member); },
            [member](const SerialValue& v, T& record, BindContext& c) {
                return RecordFields::Read(v, record.*member, c);
            }};
}

template <class T>
class RecordType {
public:
    // Registers the class once; again with the same members is harmless.
    static void Register(std::string className, std::vector<RecordField<T>> fields,
                         RecordOptions options = {}) requires(!std::is_enum_v<T>) {
        RecordSchema schema{std::move(className), std::move(options.library), options.valueType, {}, 0};
        // Calls type() before T has a schema of its own, so on the first registration a member
        // that holds T, such as a vector of T, throws.
        for (auto& f : fields) schema.members.push_back({f.name, f.type()});
        const RecordSchema& added = RecordRegistry::Add(std::move(schema));
        // A repeated call has still gone through the comparison in Add, which throws when the same
        // name comes with different members; the first schema and accessors stay in use.
        if (S().schema) return;
        S().fields = std::move(fields);
        S().schema = &added;
    }
    // An enumeration: a value record with the one member value__.
    static void Register(std::string className,
                         std::string library = RecordRegistry::LIBRARY_NAME) requires std::is_enum_v<T> {
        using U = std::underlying_type_t<T>;
        RecordSchema schema{std::move(className), std::move(library), true, {}, 0};
        schema.members.push_back({"value__", RecordFields::MemberTypeOf<U>()});
        const RecordSchema& added = RecordRegistry::Add(std::move(schema));
        if (!S().schema) S().schema = &added;
    }
    static bool IsRegistered() { return S().schema != nullptr; }
    static const std::string& Name() { return Schema().className; }
    // Write, Read and the registration of a record that nests T all pass through here, so a
    // missing Register shows up as this exception with the C++ type name.
    static const RecordSchema& Schema() {
        if (!S().schema)
            throw std::logic_error(std::string("record type not registered: ") + typeid(T).name());
        return *S().schema;
    }

    // Gives an object with one item per schema member in the same order, which Read relies on. An
    // enumeration has a single item, its underlying number.
    static SerialValue Write(const T& record) {
        SerialValue v;
        v.kind = SerialValue::Kind::Object;
        v.schema = &Schema();
        if constexpr (std::is_enum_v<T>) {
            v.items.push_back(RecordFields::Write(static_cast<std::underlying_type_t<T>>(record)));
        } else {
            v.items.reserve(S().fields.size());
            for (auto& f : S().fields) v.items.push_back(f.write(record));
        }
        return v;
    }

    static bool Read(const SerialValue& value, T& out, BindContext& c) {
        const SerialValue* v = c.Resolve(value);
        if (!v) return false;
        if (v->kind != SerialValue::Kind::Object || v->schema != &Schema()) {
            std::string found = v->kind == SerialValue::Kind::Object && v->schema ? v->schema->className
                                : v->kind == SerialValue::Kind::Null              ? "null"
                                                                                  : "another kind of value";
            return c.Fail(Name() + " expected, found " + found);
        }
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!RecordFields::Read(v->items[0], raw, c)) return false;
            out = static_cast<T>(raw);
            return true;
        } else {
            // Spend comes before Enter so that a refused charge leaves no level open; a failed
            // Enter returns without Leave as well.
            if (!c.Spend(1) || !c.Enter()) return false;
            bool ok = true;
            // Stops at the first field that fails, with earlier fields already stored in out;
            // Leave still runs to close the level opened above. Item i belongs to field i, as
            // Write stored it.
            for (size_t i = 0; ok && i < S().fields.size(); ++i) ok = S().fields[i].read(v->items[i], out, c);
            c.Leave();
            return ok;
        }
    }

private:
    struct State {
        const RecordSchema* schema = nullptr;
        std::vector<RecordField<T>> fields;
    };
    // One State per T, built at first use. The registry's mutex does not cover it, so registration
    // has to be finished before several threads read or write T.
    static State& S() {
        static State s;
        return s;
    }
};

}  // namespace Engine
