#pragma once
// The typed side of the save-file format. A record class registers its class
// name and its members, in order, once:
//
//   RecordType<EntitySaveData>::Register("Jolvo.EntitySaveData", {
//       Field("Level", &EntitySaveData::Level),
//       Field("EntityId", &EntitySaveData::EntityId),
//   });
//
// Member types and how they are written:
//   bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
//   uint64_t, float, double, DateTime   primitive members (DateTime with its kind
//                                       in the top two bits), enumerations as
//                                       their underlying integer
//   std::string                         a text (a null text reads as "")
//   std::vector<primitive>              a primitive array
//   std::vector<std::string>            a text array
//   a registered record R               a nested record (never null)
//   std::optional<R>                    a nested record or null
//   std::vector<R>                      a list of records (the system list class
//                                       "System.Collections.Generic.List`1[[R, library]]"
//                                       with _items, _size and _version)
// A nested record class must be registered before the records that hold it.
#include <bit>
#include <functional>
#include <optional>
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

namespace RecordFields {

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

template <class F>
constexpr Nrbf::PrimitiveType PrimitiveOf() {
    using P = Nrbf::PrimitiveType;
    if constexpr (std::is_enum_v<F>)
        return PrimitiveOf<std::underlying_type_t<F>>();
    else if constexpr (std::is_same_v<F, bool>)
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
        uint64_t kind = bits >> 62;  // 3 is a local time in a repeated hour
        return DateTime(int64_t(bits & TICKS_MASK), kind == 0   ? DateTimeKind::Unspecified
                                                    : kind == 1 ? DateTimeKind::Utc
                                                                : DateTimeKind::Local);
    } else
        return static_cast<F>(static_cast<std::make_unsigned_t<F>>(bits));
}

template <class F>
Nrbf::MemberType MemberTypeOf() {
    using namespace Nrbf;
    if constexpr (IS_PRIMITIVE<F>) {
        return {BinaryType::Primitive, PrimitiveOf<F>(), {}};
    } else if constexpr (std::is_same_v<F, std::string>) {
        return {BinaryType::String, PrimitiveType::None, {}};
    } else if constexpr (IsVector<F>::value) {
        using E = typename IsVector<F>::Element;
        if constexpr (IS_PRIMITIVE<E>)
            return {BinaryType::PrimitiveArray, PrimitiveOf<E>(), {}};
        else if constexpr (std::is_same_v<E, std::string>)
            return {BinaryType::StringArray, PrimitiveType::None, {}};
        else
            return {BinaryType::SystemClass, PrimitiveType::None,
                    RecordRegistry::ListOf(RecordType<E>::Name()).className};
    } else if constexpr (IsOptional<F>::value) {
        return {BinaryType::Class, PrimitiveType::None, RecordType<typename IsOptional<F>::Element>::Name()};
    } else {
        return {BinaryType::Class, PrimitiveType::None, RecordType<F>::Name()};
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

template <class F>
SerialValue Write(const F& field) {
    if constexpr (IS_PRIMITIVE<F>) {
        return Primitive(PrimitiveOf<F>(), ToBits(field));
    } else if constexpr (std::is_same_v<F, std::string>) {
        return Text(field);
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
            const RecordSchema& list = RecordRegistry::ListOf(RecordType<E>::Name());
            v.kind = SerialValue::Kind::Object;
            v.schema = &list;
            SerialValue items;
            items.kind = SerialValue::Kind::ObjectArray;
            items.text = RecordType<E>::Name();
            items.items.reserve(field.size());
            for (const E& e : field) items.items.push_back(RecordType<E>::Write(e));
            v.items.push_back(std::move(items));
            v.items.push_back(Primitive(Nrbf::PrimitiveType::Int32, uint32_t(field.size())));
            v.items.push_back(Primitive(Nrbf::PrimitiveType::Int32, 0));
        }
        return v;
    } else if constexpr (IsOptional<F>::value) {
        return field ? RecordType<typename IsOptional<F>::Element>::Write(*field) : SerialValue{};
    } else {
        return RecordType<F>::Write(field);
    }
}

template <class F>
bool Read(const SerialValue& value, F& out, BindContext& c) {
    using Kind = SerialValue::Kind;
    if constexpr (IS_PRIMITIVE<F>) {
        if (value.kind != Kind::Primitive || value.primitive != PrimitiveOf<F>())
            return c.Fail("primitive expected");
        out = FromBits<F>(value.bits);
        return true;
    } else if constexpr (std::is_same_v<F, std::string>) {
        return ReadText(value, out, c);
    } else if constexpr (IsVector<F>::value) {
        using E = typename IsVector<F>::Element;
        const SerialValue* v = c.Resolve(value);
        if (!v) return false;
        out.clear();
        if (v->kind == Kind::Null) return true;
        if constexpr (IS_PRIMITIVE<E>) {
            if (v->kind != Kind::PrimitiveArray || v->primitive != PrimitiveOf<E>())
                return c.Fail("primitive array expected");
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
            const RecordSchema& list = RecordRegistry::ListOf(RecordType<E>::Name());
            if (v->kind != Kind::Object || v->schema != &list)
                return c.Fail("list of " + RecordType<E>::Name() + " expected");
            const SerialValue* items = c.Resolve(v->items[0]);
            if (!items) return false;
            uint32_t size = uint32_t(v->items[1].bits);
            size_t available = items->kind == Kind::ObjectArray ? items->items.size() : 0;
            if (items->kind != Kind::Null && (items->kind != Kind::ObjectArray ||
                                              (!items->text.empty() && items->text != RecordType<E>::Name())))
                return c.Fail("list items of another class");
            if (size > available) return c.Fail("list size past its items");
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
        typename IsOptional<F>::Element e{};
        if (!RecordType<typename IsOptional<F>::Element>::Read(*v, e, c)) return false;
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
    Nrbf::MemberType (*type)();
    std::function<SerialValue(const T&)> write;
    std::function<bool(const SerialValue&, T&, BindContext&)> read;
};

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
    static void Register(std::string className, std::vector<RecordField<T>> fields) {
        RecordSchema schema;
        schema.className = std::move(className);
        for (auto& f : fields) schema.members.push_back({f.name, f.type()});
        const RecordSchema& added = RecordRegistry::Add(std::move(schema));
        if (S().schema) return;
        S().fields = std::move(fields);
        S().schema = &added;
    }
    static bool IsRegistered() { return S().schema != nullptr; }
    static const std::string& Name() { return Schema().className; }
    static const RecordSchema& Schema() {
        if (!S().schema)
            throw std::logic_error(std::string("record type not registered: ") + typeid(T).name());
        return *S().schema;
    }

    static SerialValue Write(const T& record) {
        SerialValue v;
        v.kind = SerialValue::Kind::Object;
        v.schema = &Schema();
        v.items.reserve(S().fields.size());
        for (auto& f : S().fields) v.items.push_back(f.write(record));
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
        if (!c.Spend(1) || !c.Enter()) return false;
        bool ok = true;
        for (size_t i = 0; ok && i < S().fields.size(); ++i) ok = S().fields[i].read(v->items[i], out, c);
        c.Leave();
        return ok;
    }

private:
    struct State {
        const RecordSchema* schema = nullptr;
        std::vector<RecordField<T>> fields;
    };
    static State& S() {
        static State s;
        return s;
    }
};

}  // namespace Engine
